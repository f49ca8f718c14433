/*
 * Reads a sprite sheet's property list into a page file name and a list of named rectangles. The
 * parser walks the plist's top dict to its frames and metadata, where each key element is followed
 * by its value element. A missing page, frames or metadata fails the whole sheet, while a bad
 * frame entry is only set aside by name.
 */
#include "platform/engine/sprite_sheet.h"

#include <tinyxml2.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/services/decimal_number.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// The numbers of a property-list geometry string such as "{{1,2},{3,4}}".
std::optional<std::vector<float>> numbersIn(std::string_view text, std::size_t expected) {
    std::vector<float> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Braces, commas and spaces merely separate numbers; nesting is not checked, only the
        // count.
        if (c == '{' || c == '}' || c == ',' || c == ' ') {
            ++i;
            continue;
        }
        float value = 0;
        auto [end, error] = engine::readDecimal(text.data() + i, text.data() + text.size(), value);
        // A number beyond the expected count is refused here, too few after the loop.
        if (error != std::errc() || numbers.size() == expected) return std::nullopt;
        numbers.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
    }
    if (numbers.size() != expected) return std::nullopt;
    return numbers;
}

// The value element that follows <key>name</key> in a <dict>.
XMLElement* valueFor(XMLElement* dict, std::string_view name) {
    // A null dict gives null, so lookups can be chained without checking each step.
    for (XMLElement* key = dict ? dict->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        if (key->GetText() && name == key->GetText()) return key->NextSiblingElement();
    }
    return nullptr;
}

// The view points into the XML document, so text that must outlive parsing is copied into a
// string.
std::string_view textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

bool isDict(const XMLElement* element) {
    return element && std::string_view(element->Name()) == "dict";
}

}  // namespace

// Clears out first; after a failure it holds no frames, but page may already be set.
bool SpriteSheet::parse(const std::string& text, SpriteSheet& out, std::string& error) {
    out = SpriteSheet{};
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not a property list: ") + document.ErrorStr();
        return false;
    }
    XMLElement* root = document.FirstChildElement("plist");
    XMLElement* top = root ? root->FirstChildElement("dict") : nullptr;
    XMLElement* frames = valueFor(top, "frames");
    XMLElement* metadata = valueFor(top, "metadata");
    out.page = std::string(textOf(valueFor(metadata, "textureFileName")));
    if (!isDict(frames) || !isDict(metadata) || out.page.empty()) {
        error = "lacks its frames or its page";
        return false;
    }
    for (XMLElement* key = frames->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const std::string name(textOf(key));
        XMLElement* entry = key->NextSiblingElement();
        // The rectangle must have exactly four numbers: "{{1,2},{3,4}}" gives 1, 2, 3, 4 in that
        // order.
        const auto rect = numbersIn(textOf(isDict(entry) ? valueFor(entry, "frame") : nullptr), 4);
        if (name.empty() || !rect) {
            out.skipped.push_back(name);
            continue;
        }
        out.frames.emplace_back(name, Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]));
    }
    return true;
}

}  // namespace engine
