#pragma once

#include <sstream>
#include <string>

#include "command_registry.h"

namespace bgtool_testing {

// What one command line answered: its exit code and both streams.
struct Answer {
    int code;
    std::string out;
    std::string err;
};

inline Answer run(const bgtool::Arguments& line) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = bgtool::CommandRegistry::instance().run(line, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace bgtool_testing
