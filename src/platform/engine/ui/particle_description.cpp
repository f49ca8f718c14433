/*
 * Reads a particle effect from property list text into a ParticleDescription. The XML is parsed
 * first, then the root dictionary becomes a map from key to value element, and a FieldReader
 * copies known keys into the result, checking the kind of each value. The map points into the XML
 * document, so the document has to outlive the reading. The first problem ends up in the error
 * text and no description is returned; optional fields that are absent keep their defaults.
 */
#include "platform/engine/ui/particle_description.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/services/decimal_number.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Larger values than this (a speed of a million units a second, a life of
// eleven days) only come from damaged files; capping them keeps every later
// product finite.
constexpr float kLargestMagnitude = 1e6f;

// The root dictionary as key -> value element, so each field is looked up by
// name and its value checked for the kind the field needs.
using Entries = std::map<std::string, const XMLElement*, std::less<>>;

// Walks the children in pairs, a key and then the element after it, so a missing value in the
// middle shifts the pairing and is noticed at a later step. A key that occurs twice keeps its last
// value. Keys the loader does not know are collected too and simply never looked up.
bool collectEntries(const XMLElement* dict, Entries& out, std::string& error) {
    for (const XMLElement* key = dict->FirstChildElement(); key;) {
        if (std::strcmp(key->Name(), "key") != 0 || !key->GetText()) {
            error = "expected a <key> in the root dictionary";
            return false;
        }
        const XMLElement* value = key->NextSiblingElement();
        if (!value) {
            error = std::string("key ") + key->GetText() + " has no value";
            return false;
        }
        out[key->GetText()] = value;
        key = value->NextSiblingElement();
    }
    return true;
}

// Accepts one finite number with white space around it: " 12 " gives 12, while "12px" fails on the
// leftover letters. A value of 2500000 is capped to 1000000 and not refused. On failure the target
// keeps its old value.
bool readNumber(const XMLElement* value, float& out) {
    const char* name = value->Name();
    if (std::strcmp(name, "real") != 0 && std::strcmp(name, "integer") != 0) return false;
    const char* text = value->GetText();
    if (!text) return false;
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) {
        view.remove_prefix(1);
    }
    float parsed = 0;
    // The leading white space is stripped above so that the number starts at the first character
    // handed over.
    const auto [end, ec] = engine::readDecimal(view.data(), view.data() + view.size(), parsed);
    if (ec != std::errc() || !std::isfinite(parsed)) return false;
    for (const char* rest = end; rest != view.data() + view.size(); ++rest) {
        if (!std::isspace(static_cast<unsigned char>(*rest))) return false;
    }
    out = std::clamp(parsed, -kLargestMagnitude, kLargestMagnitude);
    return true;
}

// "{r,g,b,a}" with each channel in 0..1 (values outside are clamped).
bool readColor(const XMLElement* value, ParticleColor& out) {
    if (std::strcmp(value->Name(), "string") != 0 || !value->GetText()) return false;
    std::string_view view(value->GetText());
    const auto open = view.find('{');
    const auto close = view.rfind('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return false;
    }
    view = view.substr(open + 1, close - open - 1);
    // Parsed into a local array, so a bad fourth channel does not leave the target half changed.
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
        const auto [end, ec] =
            engine::readDecimal(view.data(), view.data() + view.size(), channels[i]);
        if (ec != std::errc() || !std::isfinite(channels[i])) return false;
        view.remove_prefix(static_cast<std::size_t>(end - view.data()));
        while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
        const bool last = i == 3;
        // The first three channels must be followed by a comma and the last by nothing. "{1,0,0}"
        // fails after its third number, where a comma is due, and a fifth channel fails because
        // text remains after the fourth.
        if (last ? !view.empty() : (view.empty() || view.front() != ',')) return false;
        if (!last) view.remove_prefix(1);
    }
    // For example, "{1, 0.5, 0, 2}" becomes 1, 0.5, 0, 1.
    out = {std::clamp(channels[0], 0.0f, 1.0f), std::clamp(channels[1], 0.0f, 1.0f),
           std::clamp(channels[2], 0.0f, 1.0f), std::clamp(channels[3], 0.0f, 1.0f)};
    return true;
}

// Property lists write a boolean as an empty element, so the element's name is the value and there
// is no text to read.
bool readBool(const XMLElement* value, bool& out) {
    if (std::strcmp(value->Name(), "true") == 0) {
        out = true;
        return true;
    }
    if (std::strcmp(value->Name(), "false") == 0) {
        out = false;
        return true;
    }
    return false;
}

// Looks fields up and remembers the first failure, so the loader reads as a
// plain list of fields.
class FieldReader {
  public:
    // Keeps only a reference to the entries, so they must live as long as the reader.
    explicit FieldReader(const Entries& entries) : entries_(entries) {}

    void number(const char* key, float& out, bool required = false) {
        read(
            key, required, [&](const XMLElement* v) { return readNumber(v, out); }, "a number");
    }
    void color(const char* key, ParticleColor& out) {
        read(
            key, false, [&](const XMLElement* v) { return readColor(v, out); }, "{r,g,b,a}");
    }
    void flag(const char* key, bool& out) {
        read(
            key, false, [&](const XMLElement* v) { return readBool(v, out); }, "true or false");
    }
    void text(const char* key, std::string& out) {
        read(
            key, true,
            [&](const XMLElement* v) {
                if (std::strcmp(v->Name(), "string") != 0 || !v->GetText()) return false;
                out = v->GetText();
                // An empty name counts as a failure, since the field is required.
                return !out.empty();
            },
            "a file name");
    }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    // Shared path of the typed readers. After a first error it does nothing, so the message names
    // the earliest bad field in reading order, such as "speed is not a number". An absent optional
    // key returns without calling the parser, which leaves the default in place.
    template <typename Read>
    void read(const char* key, bool required, Read&& parse, const char* expected) {
        if (failed()) return;
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            if (required) error_ = std::string("missing ") + key;
            return;
        }
        if (!parse(found->second)) error_ = std::string(key) + " is not " + expected;
    }

    const Entries& entries_;
    std::string error_;
};

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(const std::string& plistText,
                                                            std::string& error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(plistText.data(), plistText.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not a property list: ") + document.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* root = document.RootElement();
    // Steps into the plist wrapper when there is one; a bare dict as the root element is accepted
    // as well.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), "dict") != 0) {
        error = "no root dictionary";
        return std::nullopt;
    }
    Entries entries;
    if (!collectEntries(root, entries, error)) return std::nullopt;

    ParticleDescription d;
    d.endColor = d.startColor;
    // Read as a float like the other numbers and turned into the int field only after the checks
    // below.
    float maxParticles = 0;
    FieldReader field(entries);
    field.text("textureFileName", d.textureFileName);
    field.number("maxParticles", maxParticles, true);
    field.number("duration", d.duration, true);
    field.number("emissionRate", d.emissionRate, true);
    field.number("lifespan", d.lifespan, true);
    field.number("lifespanVariance", d.lifespanVariance);
    field.number("angle", d.angle);
    field.number("angleVariance", d.angleVariance);
    field.number("speed", d.speed);
    field.number("speedVariance", d.speedVariance);
    field.number("gravityX", d.gravityX);
    field.number("gravityY", d.gravityY);
    field.number("sourceVarianceX", d.sourceVarianceX);
    field.number("sourceVarianceY", d.sourceVarianceY);
    field.number("startSize", d.startSize);
    field.number("startSizeVariance", d.startSizeVariance);
    field.number("endSize", d.endSize);
    field.number("startSpin", d.startSpin);
    field.number("endSpin", d.endSpin);
    field.color("startColor", d.startColor);
    field.color("startColorVariance", d.startColorVariance);
    // Must come after startColor is read and before endColor: a file without an end colour then
    // keeps its start colour for the whole life of a particle.
    d.endColor = d.startColor;
    field.color("endColor", d.endColor);
    field.flag("additive", d.additive);
    if (field.failed()) {
        error = field.error();
        return std::nullopt;
    }
    // Checked only once the reader has succeeded, so these values are known to be finite numbers
    // or defaults.
    if (maxParticles < 0 || d.emissionRate < 0 || d.lifespan < 0) {
        error = "maxParticles, emissionRate and lifespan must not be negative";
        return std::nullopt;
    }
    // Limited while still a float, so the conversion works on a bounded value. It drops the
    // fraction: 99.9 becomes 99 if the limit is not lower.
    d.maxParticles = static_cast<int>(std::min(maxParticles, static_cast<float>(kParticleLimit)));
    return d;
}

}  // namespace engine
