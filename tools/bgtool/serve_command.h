#pragma once

#include <iosfwd>

namespace bgtool {

// Answers one command per input line, as the command line would, and ends
// every answer, errors included, with a line holding a single ".".
void serveLines(std::istream& in, std::ostream& out);

}  // namespace bgtool
