#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// Type-checked reads and writes of document members. Documents are edited by
// hand or damaged by storage faults, so a member that is missing or of the
// wrong type reads as 0, false, the empty string or an empty list; nothing
// here asserts on its input.
namespace model::json {

using Allocator = rapidjson::Document::AllocatorType;

// The member under key, or nullptr when object is not an object or lacks it.
const rapidjson::Value* find_member(const rapidjson::Value& object, const char* key);

// A JSON integer as a 32-bit value; integers beyond 32 bits keep their low
// 32 bits (the documents store credits and time stamps as 64-bit numbers).
int read_int(const rapidjson::Value& object, const char* key);
// As read_int, but a negative number is no unsigned value and reads as 0.
std::uint32_t read_uint(const rapidjson::Value& object, const char* key);
// Any JSON number that fits a float; anything else (or a number beyond the
// float range) reads as 0.
float read_float(const rapidjson::Value& object, const char* key);
// An integer member within [least, most]: a member that is missing or no
// number reads as 0 (as `fallback` when 0 lies outside), a number that is no
// integer or lies outside as `fallback`.
long long read_integer_within(const rapidjson::Value& object, const char* key, long long least,
                              long long most, long long fallback);
// True only for the JSON value true.
bool read_bool(const rapidjson::Value& object, const char* key);
std::string read_string(const rapidjson::Value& object, const char* key);
// An array of integers; entries that are not 32-bit integers are left out.
std::vector<int> read_int_list(const rapidjson::Value& object, const char* key);

void add_int(rapidjson::Value& object, const char* key, int value, Allocator& allocator);
void add_uint64(rapidjson::Value& object, const char* key, std::uint64_t value,
                Allocator& allocator);
// A value that is not finite cannot be written as JSON and is stored as 0.
void add_float(rapidjson::Value& object, const char* key, float value, Allocator& allocator);
void add_bool(rapidjson::Value& object, const char* key, bool value, Allocator& allocator);
void add_string(rapidjson::Value& object, const char* key, const std::string& value,
                Allocator& allocator);
void add_int_list(rapidjson::Value& object, const char* key, const std::vector<int>& values,
                  Allocator& allocator);

}  // namespace model::json
