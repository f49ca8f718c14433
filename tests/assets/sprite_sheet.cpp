/*
 * Reads a property-list sprite sheet into a SpriteSheet, and asks stb_image for a picture's
 * dimensions. A dictionary in the XML is a flat run of key elements, each followed by its value,
 * so lookups go through valueOf, plain text through textOf and numbers in braces through the
 * sscanf parsers. The first thing that cannot be read ends the reading with a reason in error, and
 * what was stored in sheet up to then stays there.
 */
#include "sprite_sheet.h"

#include <stb_image.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

namespace asset_test {
namespace {

using tinyxml2::XMLElement;

// The value element that follows <key>name</key> in a dictionary.
const XMLElement* valueOf(const XMLElement* dict, const char* name) {
    for (const XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        if (key->GetText() != nullptr && std::strcmp(key->GetText(), name) == 0) {
            // Asked for without a name, the next sibling may be a string, an integer, a dict or a
            // bare true or false.
            return key->NextSiblingElement();
        }
    }
    return nullptr;
}

// A null element is accepted, so the result of valueOf can be passed in unchecked.
std::string textOf(const XMLElement* e) {
    return e != nullptr && e->GetText() != nullptr ? e->GetText() : "";
}

// sscanf counts the numbers it stored: "{512,256}" gives 2, while text that ends after the first
// number gives 1 and is refused with a already overwritten.
bool parsePair(const std::string& text, int& a, int& b) {
    return std::sscanf(text.c_str(), "{%d,%d}", &a, &b) == 2;
}

bool parseRect(const std::string& text, SheetFrame& f) {
    return std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.width, &f.height) == 4;
}

}  // namespace

bool readSpriteSheet(const std::string& path, SpriteSheet& sheet, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        error = path + ": not readable XML";
        return false;
    }
    const XMLElement* plist = doc.FirstChildElement("plist");
    const XMLElement* root = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    const XMLElement* frames = root != nullptr ? valueOf(root, "frames") : nullptr;
    const XMLElement* meta = root != nullptr ? valueOf(root, "metadata") : nullptr;
    if (frames == nullptr || meta == nullptr) {
        error = path + ": no frames or metadata";
        return false;
    }
    sheet.textureFileName = textOf(valueOf(meta, "textureFileName"));
    sheet.format = valueOf(meta, "format") != nullptr ? valueOf(meta, "format")->IntText(0) : 0;
    if (!parsePair(textOf(valueOf(meta, "size")), sheet.width, sheet.height)) {
        error = path + ": metadata size unreadable";
        return false;
    }
    for (const XMLElement* key = frames->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        const XMLElement* entry = key->NextSiblingElement();
        SheetFrame f;
        f.name = textOf(key);
        if (entry == nullptr || std::strcmp(entry->Name(), "dict") != 0 ||
            !parseRect(textOf(valueOf(entry, "frame")), f) ||
            !parsePair(textOf(valueOf(entry, "sourceSize")), f.sourceWidth, f.sourceHeight)) {
            error = path + ": frame " + f.name + " unreadable";
            return false;
        }
        f.offset = textOf(valueOf(entry, "offset"));
        const XMLElement* rotated = valueOf(entry, "rotated");
        // A property list writes a boolean as the element's name, not its text. A missing entry
        // counts as rotated; an element named false clears the flag.
        f.rotated = rotated == nullptr || std::strcmp(rotated->Name(), "false") != 0;
        sheet.frames.push_back(f);
    }
    return true;
}

bool pictureSize(const std::string& path, int& width, int& height) {
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) != 0;
}

}  // namespace asset_test
