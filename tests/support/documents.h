#pragma once

#include <rapidjson/document.h>

#include <string>

namespace testing_support {

// How a document lies in the writable directory: the player's records are
// scrambled, a few files are plain JSON.
enum class Stored { Scrambled, Plain };

// The document's text as the game's storage reads it; "" when it is missing.
std::string storedText(const std::string& name, Stored how = Stored::Scrambled);

// The document parsed. A missing document or one that is not JSON fails the
// test and reads as an empty object.
rapidjson::Document storedJson(const std::string& name, Stored how = Stored::Scrambled);

// Puts a document in place through the game's storage (atomic, scrambled
// when asked), for a test that starts from a given state.
void store(const std::string& name, const std::string& text, Stored how = Stored::Scrambled);

}  // namespace testing_support
