#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every JSON text the game reads (its documents, the assets, a journal)
// goes through here and nowhere else. The text is parsed iteratively, so
// nesting never costs stack, and a text nested deeper than any document the
// game writes is refused: whatever walks the tree afterwards (a writer, a
// copy) recurses once per level.
inline constexpr int kJsonDepthLimit = 64;

// Parses `text` as one whole JSON text into `document`. False when it is
// not one (a syntax error, trailing bytes, nesting beyond the limit); then
// `document` is null and `why` (when given) says what is wrong and where.
bool parseJson(std::string_view text, rapidjson::Document& document, std::string* why = nullptr);

// Why `text` is no JSON object (parseJson's reason, or what its root is
// instead), or nothing when it is one.
std::optional<std::string> jsonObjectProblem(const std::string& text);

}  // namespace engine
