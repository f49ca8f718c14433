#pragma once

#include <string>

namespace engine {

// A file named inside another one (an atlas's page, a particle's picture) is
// looked for beside that file first and then along the search paths.
std::string companionFile(const std::string& describingFile, const std::string& name);

}  // namespace engine
