/*
 * Reads and adds single members of RapidJSON objects. Each reader looks its member up through
 * find_member and tests the type before calling a getter, because RapidJSON asserts when a getter
 * meets the wrong type. The adders append without looking for an existing key, so a key added
 * twice appears twice; they need the allocator of the document being built.
 */
#include "model/storage/json_fields.h"

#include <cmath>
#include <limits>

namespace model::json {

namespace {

// Every integer RapidJSON holds is representable as int64 or uint64; the low
// 32 bits are the same either way.
std::uint32_t low_bits(const rapidjson::Value& number) {
    // 4294967301 (2^32 + 5) gives 5, and -4294967297 gives 4294967295.
    return number.IsUint64() ? static_cast<std::uint32_t>(number.GetUint64())
                             : static_cast<std::uint32_t>(number.GetInt64());
}

bool is_integer(const rapidjson::Value& value) {
    // A number written as 2.0 is held as a double and is no integer here. The second test admits
    // values above the int64 maximum.
    return value.IsInt64() || value.IsUint64();
}

}  // namespace

// The pointer leads into object itself, so it is good only until object is changed or destroyed.
const rapidjson::Value* find_member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

int read_int(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find_member(object, key);
    if (value == nullptr || !is_integer(*value)) {
        return 0;
    }
    // 3000000000 does not fit an int, so its low bits are taken and come out as -1294967296.
    return value->IsInt() ? value->GetInt() : static_cast<int>(low_bits(*value));
}

std::uint32_t read_uint(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find_member(object, key);
    // Non-negative integers of up to 64 bits pass this test, so 4294967296 gets through and reads
    // as 0, its low 32 bits.
    if (value == nullptr || !value->IsUint64()) {
        return 0;
    }
    return low_bits(*value);
}

long long read_integer_within(const rapidjson::Value& object, const char* key, long long least,
                              long long most, long long fallback) {
    const rapidjson::Value* value = find_member(object, key);
    if (value == nullptr || !value->IsNumber()) {
        // Read as 0 like any member, unless 0 is no value the member can hold.
        return least <= 0 && 0 <= most ? 0 : fallback;
    }
    // With the range 0..2 and fallback 1, both 2.0 and 7 give 1, whereas a missing member gives 0.
    if (!value->IsInt64()) {
        return fallback;
    }
    const long long number = value->GetInt64();
    return number >= least && number <= most ? number : fallback;
}

float read_float(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find_member(object, key);
    if (value == nullptr || !value->IsNumber()) {
        return 0.0f;
    }
    const double number = value->GetDouble();
    // Tested before the cast, since converting a double outside the float range is undefined. NaN
    // compares false with the limit, so it needs the isfinite test.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return 0.0f;
    }
    return static_cast<float>(number);
}

bool read_bool(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find_member(object, key);
    return value != nullptr && value->IsTrue();
}

std::string read_string(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find_member(object, key);
    if (value == nullptr || !value->IsString()) {
        return {};
    }
    // The explicit length keeps text after an embedded zero byte.
    return std::string(value->GetString(), value->GetStringLength());
}

std::vector<int> read_int_list(const rapidjson::Value& object, const char* key) {
    std::vector<int> list;
    const rapidjson::Value* value = find_member(object, key);
    if (value == nullptr || !value->IsArray()) {
        return list;
    }
    for (const rapidjson::Value& entry : value->GetArray()) {
        // [4, "x", 9] gives {4, 9}: later entries move up, so positions can shift. An integer
        // beyond 32 bits is dropped here, not cut down as in read_int.
        if (entry.IsInt()) {
            list.push_back(entry.GetInt());
        }
    }
    return list;
}

void add_int(rapidjson::Value& object, const char* key, int value, Allocator& allocator) {
    // StringRef keeps the pointer and copies nothing, so key has to outlive the object, as a
    // string literal does.
    object.AddMember(rapidjson::StringRef(key), rapidjson::Value(value), allocator);
}

void add_uint64(rapidjson::Value& object, const char* key, std::uint64_t value,
                Allocator& allocator) {
    object.AddMember(rapidjson::StringRef(key), rapidjson::Value(value), allocator);
}

void add_float(rapidjson::Value& object, const char* key, float value, Allocator& allocator) {
    rapidjson::Value number;
    // The float is widened to a double without loss, so read_float gets the same value back.
    number.SetFloat(std::isfinite(value) ? value : 0.0f);
    object.AddMember(rapidjson::StringRef(key), number, allocator);
}

void add_bool(rapidjson::Value& object, const char* key, bool value, Allocator& allocator) {
    object.AddMember(rapidjson::StringRef(key), rapidjson::Value(value), allocator);
}

void add_string(rapidjson::Value& object, const char* key, const std::string& value,
                Allocator& allocator) {
    // Unlike the key, the text is copied into the allocator's memory, so value may be destroyed
    // afterwards.
    rapidjson::Value text(value.data(), static_cast<rapidjson::SizeType>(value.size()), allocator);
    object.AddMember(rapidjson::StringRef(key), text, allocator);
}

void add_int_list(rapidjson::Value& object, const char* key, const std::vector<int>& values,
                  Allocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (int id : values) {
        list.PushBack(id, allocator);
    }
    // AddMember takes the array over and leaves list null. Empty values still produce a member
    // holding [].
    object.AddMember(rapidjson::StringRef(key), list, allocator);
}

}  // namespace model::json
