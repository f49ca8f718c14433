#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace train {

// The "--name value" pairs of one bgtrain command. Each value is taken at
// most once; a command asks for its flags and then checks that none is left
// over and none was malformed.
class CommandFlags {
  public:
    // False when an argument is not a flag or a flag has no value.
    bool parse(int argc, char** argv, int first);

    bool has(const std::string& name) const { return values_.count(name) > 0; }
    std::string text(const std::string& name, const std::string& fallback = {});
    // A number within [low, high]; a missing flag gives `fallback`, a
    // malformed or out-of-range one marks the flags as bad.
    double number(const std::string& name, double fallback, double low, double high);
    // A whole number within [low, high], checked as `number` is; a fraction
    // is refused rather than cut.
    int count(const std::string& name, int fallback, int low, int high);
    // The same for counts of games, batches or positions, which outgrow int.
    long longCount(const std::string& name, long fallback, long low, long high);
    // "0" or "1".
    bool onOff(const std::string& name, bool fallback);
    // A dice or weight seed: any 32-bit whole number.
    std::uint32_t seed(const std::string& name, std::uint32_t fallback);

    // "" when every flag was used and well formed, else what was wrong.
    std::string problems() const;
    // True when the flags have no problems and `required` holds; else writes
    // "bgtrain COMMAND: ..." (the problems, or `need`) to the error stream.
    bool ready(const char* command, bool required, const char* need) const;

  private:
    double whole(const std::string& name, double fallback, double low, double high);

    std::map<std::string, std::string> values_;
    std::map<std::string, bool> used_;
    std::vector<std::string> bad_;
};

}  // namespace train
