#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/storage/json_document.h"
#include "model/storage/json_fields.h"

// A record lists its members once, with their keys in document order; the
// same list reads and writes it, so the two can never disagree.
namespace model::json {

// The integers a number member may hold, when fewer than its type can. A
// stored number beyond them, or beyond the type, or one that is no integer,
// leaves the member at the value it had, the record's default: a damaged or
// hand-edited document never hands the game a balance, a level or a count
// it cannot hold.
struct bounds {
    long long least;
    long long most;
};

template <typename Record>
struct field {
    using member = std::variant<int Record::*, std::uint32_t Record::*, bool Record::*,
                                float Record::*, std::string Record::*, std::vector<int> Record::*>;
    const char* key;
    member target;
    std::optional<bounds> allowed{};
};

template <typename Number>
constexpr bounds type_bounds() {
    return {static_cast<long long>(std::numeric_limits<Number>::min()),
            static_cast<long long>(std::numeric_limits<Number>::max())};
}

// Within the type's own range whatever `allowed` says.
template <typename Number>
bounds effective_bounds(const std::optional<bounds>& allowed) {
    const bounds type = type_bounds<Number>();
    if (!allowed) return type;
    return {std::max(allowed->least, type.least), std::min(allowed->most, type.most)};
}

template <typename Record, std::size_t N>
using fields = std::array<field<Record>, N>;

inline void read_into(int& value, const rapidjson::Value& object, const char* key,
                      const std::optional<bounds>& allowed) {
    const bounds range = effective_bounds<int>(allowed);
    value = static_cast<int>(read_integer_within(object, key, range.least, range.most, value));
}
inline void read_into(std::uint32_t& value, const rapidjson::Value& object, const char* key,
                      const std::optional<bounds>& allowed) {
    const bounds range = effective_bounds<std::uint32_t>(allowed);
    value = static_cast<std::uint32_t>(
        read_integer_within(object, key, range.least, range.most, value));
}
inline void read_into(bool& value, const rapidjson::Value& object, const char* key) {
    value = read_bool(object, key);
}
inline void read_into(float& value, const rapidjson::Value& object, const char* key) {
    value = read_float(object, key);
}
inline void read_into(std::string& value, const rapidjson::Value& object, const char* key) {
    value = read_string(object, key);
}
inline void read_into(std::vector<int>& value, const rapidjson::Value& object, const char* key) {
    value = read_int_list(object, key);
}

// Unsigned members go out as 64-bit numbers (the digits are the same either way).
inline void write_from(int value, rapidjson::Value& object, const char* key, Allocator& allocator) {
    add_int(object, key, value, allocator);
}
inline void write_from(std::uint32_t value, rapidjson::Value& object, const char* key,
                       Allocator& allocator) {
    add_uint64(object, key, value, allocator);
}
inline void write_from(bool value, rapidjson::Value& object, const char* key,
                       Allocator& allocator) {
    add_bool(object, key, value, allocator);
}
inline void write_from(float value, rapidjson::Value& object, const char* key,
                       Allocator& allocator) {
    add_float(object, key, value, allocator);
}
inline void write_from(const std::string& value, rapidjson::Value& object, const char* key,
                       Allocator& allocator) {
    add_string(object, key, value, allocator);
}
inline void write_from(const std::vector<int>& value, rapidjson::Value& object, const char* key,
                       Allocator& allocator) {
    add_int_list(object, key, value, allocator);
}

template <typename Value>
void read_member(Value& value, const rapidjson::Value& object, const char* key,
                 const std::optional<bounds>& allowed) {
    if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, std::uint32_t>) {
        read_into(value, object, key, allowed);
    } else {
        read_into(value, object, key);
    }
}

// Into a record whose members hold their defaults.
template <typename Record, std::size_t N>
void read_fields(Record& record, const rapidjson::Value& object, const fields<Record, N>& list) {
    for (const field<Record>& f : list) {
        std::visit([&](auto member) { read_member(record.*member, object, f.key, f.allowed); },
                   f.target);
    }
}

template <typename Record, std::size_t N>
void write_fields(const Record& record, rapidjson::Value& object, Allocator& allocator,
                  const fields<Record, N>& list) {
    for (const field<Record>& f : list) {
        std::visit([&](auto member) { write_from(record.*member, object, f.key, allocator); },
                   f.target);
    }
}

// Reads a stored record; false, with the record untouched, when there is no
// document at all, or when neither it nor its previous generation reads, so
// that its defaults stand.
template <typename Record, std::size_t N>
bool load_record(Record& record, const char* name, const fields<Record, N>& list) {
    const auto document = read_document(name, true, rapidjson::kObjectType);
    if (!document) {
        return false;
    }
    read_fields(record, *document, list);
    return true;
}

// Rewrites a stored record whole, scrambled.
template <typename Record, std::size_t N>
void save_record(const Record& record, const char* name, const fields<Record, N>& list) {
    rapidjson::Document document(rapidjson::kObjectType);
    write_fields(record, document, document.GetAllocator(), list);
    write_document(name, document, true);
}

}  // namespace model::json
