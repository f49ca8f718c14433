/*
 * Turns the tail of argv into a name-to-text map and converts entries when a command asks for
 * them. A getter that finds its flag marks it used, and a value that fails conversion is collected
 * rather than stopping the command, so that one message can report everything. Order therefore
 * matters: parse first, then every getter, then ready, because a flag not yet asked for counts as
 * unknown.
 */
#include "command_flags.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace train {

bool CommandFlags::parse(int argc, char** argv, int first) {
    for (int i = first; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            return false;
        }
        // A repeated flag overwrites the earlier one, so the last value wins.
        values_[name] = argv[i + 1];
    }
    return true;
}

std::string CommandFlags::text(const std::string& name, const std::string& fallback) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return fallback;
    }
    used_[name] = true;
    return found->second;
}

double CommandFlags::number(const std::string& name, double fallback, double low, double high) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return fallback;
    }
    used_[name] = true;
    const char* text = found->second.c_str();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The range test is negated so that NaN, which strtod accepts, fails it too; *end catches
    // trailing text such as "12x".
    if (end == text || *end != '\0' || !(value >= low && value <= high)) {
        bad_.push_back(name + " " + found->second);
        return fallback;
    }
    return value;
}

int CommandFlags::count(const std::string& name, int fallback, int low, int high) {
    return static_cast<int>(whole(name, fallback, low, high));
}

long CommandFlags::longCount(const std::string& name, long fallback, long low, long high) {
    return static_cast<long>(whole(name, static_cast<double>(fallback), static_cast<double>(low),
                                   static_cast<double>(high)));
}

bool CommandFlags::onOff(const std::string& name, bool fallback) {
    return whole(name, fallback ? 1 : 0, 0, 1) == 1;
}

std::uint32_t CommandFlags::seed(const std::string& name, std::uint32_t fallback) {
    // A double holds every 32-bit whole number exactly, so no seed is rounded on the way.
    return static_cast<std::uint32_t>(whole(name, fallback, 0, 4294967295.0));
}

double CommandFlags::whole(const std::string& name, double fallback, double low, double high) {
    // A longer list means number() has already refused the value, which must not be listed twice.
    const std::size_t badBefore = bad_.size();
    const double value = number(name, fallback, low, high);
    const auto given = values_.find(name);
    if (given != values_.end() && bad_.size() == badBefore && value != std::floor(value)) {
        bad_.push_back(name + " " + given->second);
        return fallback;
    }
    return value;
}

std::string CommandFlags::problems() const {
    std::string out;
    for (const auto& bad : bad_) {
        // Two bad values and a stray flag give "bad value: --a x, --b y; unknown option --c".
        out += (out.empty() ? "bad value: " : ", ") + bad;
    }
    for (const auto& [name, value] : values_) {
        if (used_.count(name) == 0) {
            out += (out.empty() ? "" : "; ") + std::string("unknown option ") + name;
        }
    }
    return out;
}

bool CommandFlags::ready(const char* command, bool required, const char* need) const {
    const std::string found = problems();
    if (found.empty() && required) {
        return true;
    }
    std::fprintf(stderr, "bgtrain %s: %s\n", command, found.empty() ? need : found.c_str());
    return false;
}

}  // namespace train
