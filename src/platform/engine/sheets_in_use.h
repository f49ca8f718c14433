#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// Sprite sheets a screen or popup uses for as long as it lives: each is
// loaded, or its use counted, when the holder is made, and its use is given
// back when the holder goes, so that a sheet nothing uses any more leaves
// the cache (its pictures then go once no sprite shows them).
class SheetsInUse {
  public:
    explicit SheetsInUse(std::initializer_list<const char*> sheets);
    ~SheetsInUse();
    SheetsInUse(const SheetsInUse&) = delete;
    SheetsInUse& operator=(const SheetsInUse&) = delete;

  private:
    std::vector<std::string> sheets_;
};

}  // namespace engine
