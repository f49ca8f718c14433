/*
 * Turns skeleton JSON into parts and animations, and computes keyed values for playback.
 * parseSkeletonData() reads the parts first, because timelines name their part and are stored with
 * its index. The read functions share one JsonReader, whose first error makes its later reads do
 * nothing, so callers can read several members and check once. Any error discards the whole
 * skeleton. During playback Timeline::valueAt() finds the two keys around a time and blends them
 * with applyEase(), relying on the order readKeys() established.
 */
#include "platform/engine/ui/skeleton_data.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/services/json_reading.h"

namespace engine {
namespace {

using rapidjson::Value;

// Larger coordinates, scales or times only come from damaged files; capping
// them keeps every product of the part transforms finite.
constexpr double kLargestMagnitude = 1e6;

// Reading stops at the first fault; the first message is the one reported.
class JsonReader {
  public:
    // A missing member keeps `out` as it is; a present one must be a finite number.
    void number(const Value& object, const char* key, float& out) {
        // The readers call FindMember, which needs a JSON object, so callers check IsObject() on
        // an entry before passing it in.
        if (failed()) return;
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd()) return;
        if (!member->value.IsNumber() || !std::isfinite(member->value.GetDouble())) {
            fail(std::string(key) + " is not a number");
            return;
        }
        // Clamping comes before the narrowing to float: 5e7 is stored as 1e6 instead of being
        // refused.
        out = static_cast<float>(
            std::clamp(member->value.GetDouble(), -kLargestMagnitude, kLargestMagnitude));
    }
    void text(const Value& object, const char* key, std::string& out) {
        if (failed()) return;
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd()) return;
        if (!member->value.IsString()) {
            fail(std::string(key) + " is not a string");
            return;
        }
        // The explicit length keeps text that contains a zero character whole.
        out.assign(member->value.GetString(), member->value.GetStringLength());
    }
    // Null has two meanings: the member is absent, or it is not a list and failed() is now true.
    // Callers tell them apart by checking failed(). The pointer refers into the parsed document
    // and is valid only while that lives.
    const Value* array(const Value& object, const char* key) {
        if (failed()) return nullptr;
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd()) return nullptr;
        if (!member->value.IsArray()) {
            fail(std::string(key) + " is not a list");
            return nullptr;
        }
        return &member->value;
    }
    void fail(std::string message) {
        // Later faults are often consequences of the first, so they do not replace it. An empty
        // message would not count as a failure, since failed() tests the text itself.
        if (!failed()) error_ = std::move(message);
    }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    std::string error_;
};

std::optional<PartProperty> propertyNamed(const std::string& name) {
    static const std::pair<const char*, PartProperty> kNames[] = {
        {"x", PartProperty::X},
        {"y", PartProperty::Y},
        {"rotation", PartProperty::Rotation},
        {"scaleX", PartProperty::ScaleX},
        {"scaleY", PartProperty::ScaleY},
        {"opacity", PartProperty::Opacity}};
    for (const auto& [text, property] : kNames) {
        if (name == text) return property;
    }
    return std::nullopt;
}

std::optional<Ease> easeNamed(const std::string& name) {
    static const std::pair<const char*, Ease> kNames[] = {{"linear", Ease::Linear},
                                                          {"in", Ease::In},
                                                          {"out", Ease::Out},
                                                          {"inout", Ease::InOut},
                                                          {"step", Ease::Step}};
    for (const auto& [text, ease] : kNames) {
        if (name == text) return ease;
    }
    return std::nullopt;
}

// Searches only the first `before` parts and gives -1 when the name is not among them. The scan is
// linear, and readParts() runs it for each part it adds.
int partIndex(const SkeletonData& data, const std::string& name, std::size_t before) {
    for (std::size_t i = 0; i < std::min(before, data.parts.size()); ++i) {
        if (data.parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void readParts(const Value& root, SkeletonData& data, JsonReader& reader) {
    const Value* parts = reader.array(root, "parts");
    if (!parts) {
        // If "parts" exists but is not a list, the reader already holds that message and this one
        // is ignored. An empty list passes and gives a skeleton without parts.
        reader.fail("no parts");
        return;
    }
    for (const Value& entry : parts->GetArray()) {
        if (!entry.IsObject()) {
            reader.fail("a part is not an object");
            return;
        }
        SkeletonPart part;
        std::string parent;
        reader.text(entry, "name", part.name);
        reader.text(entry, "region", part.region);
        reader.text(entry, "parent", parent);
        reader.number(entry, "x", part.x);
        reader.number(entry, "y", part.y);
        reader.number(entry, "rotation", part.rotation);
        reader.number(entry, "scaleX", part.scaleX);
        reader.number(entry, "scaleY", part.scaleY);
        reader.number(entry, "opacity", part.opacity);
        reader.number(entry, "anchorX", part.anchorX);
        reader.number(entry, "anchorY", part.anchorY);
        // One check covers the reads above, and it must come before the name test: a name of the
        // wrong type leaves part.name empty and would otherwise look like a missing one.
        if (reader.failed()) return;
        if (part.name.empty() || partIndex(data, part.name, data.parts.size()) >= 0) {
            reader.fail("a part has no name or a name already used: \"" + part.name + "\"");
            return;
        }
        if (!parent.empty()) {
            // Parents come earlier in the list, which also rules out cycles.
            part.parent = partIndex(data, parent, data.parts.size());
            if (part.parent < 0) {
                reader.fail("part " + part.name + " names an unknown or later parent " + parent);
                return;
            }
        }
        part.opacity = std::clamp(part.opacity, 0.0f, 1.0f);
        data.parts.push_back(std::move(part));
    }
}

bool readKeys(const Value& keys, Timeline& timeline, JsonReader& reader) {
    for (const Value& entry : keys.GetArray()) {
        // Presence is tested here because number() accepts a missing member silently and would
        // leave the key at time 0 or value 0.
        if (!entry.IsObject() || !entry.HasMember("time") || !entry.HasMember("value")) {
            reader.fail("a key needs a time and a value");
            return false;
        }
        Keyframe key;
        std::string ease = "linear";
        reader.number(entry, "time", key.time);
        reader.number(entry, "value", key.value);
        reader.text(entry, "ease", ease);
        if (reader.failed()) return false;
        const auto known = easeNamed(ease);
        if (!known) {
            reader.fail("unknown ease " + ease);
            return false;
        }
        key.ease = *known;
        timeline.keys.push_back(key);
    }
    if (timeline.keys.empty()) {
        reader.fail("a timeline has no keys");
        return false;
    }
    // valueAt() searches by time and needs sorted keys. The stable sort keeps keys with equal
    // times in file order, which allows a jump: with keys 0:0, 1:5, 1:8 and 2:10 the value climbs
    // to 5, then is 8 from time 1 on.
    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
}

void readAnimation(const std::string& name, const Value& body, SkeletonData& data,
                   JsonReader& reader) {
    if (!body.IsObject()) {
        reader.fail("animation " + name + " is not an object");
        return;
    }
    SkeletonAnimationData animation;
    reader.number(body, "duration", animation.duration);
    const Value* timelines = reader.array(body, "timelines");
    if (reader.failed()) return;
    // A duration of zero is accepted; animationTime() then holds the animation at time 0.
    if (animation.duration < 0) {
        reader.fail("animation " + name + " has a negative duration");
        return;
    }
    // An animation without timelines is valid: it lasts for its duration and moves nothing.
    if (!timelines) {
        data.animations[name] = std::move(animation);
        return;
    }
    for (const Value& entry : timelines->GetArray()) {
        if (!entry.IsObject()) {
            reader.fail("a timeline of " + name + " is not an object");
            return;
        }
        std::string partName, propertyName;
        reader.text(entry, "part", partName);
        reader.text(entry, "property", propertyName);
        const Value* keys = reader.array(entry, "keys");
        if (reader.failed()) return;
        Timeline timeline;
        timeline.part = partIndex(data, partName, data.parts.size());
        const auto property = propertyNamed(propertyName);
        // Also catches a missing key list. An absent part name stays empty and finds nothing,
        // since readParts() refuses nameless parts. The stored index is therefore within
        // data.parts, and the player uses it without a further check.
        if (timeline.part < 0 || !property || !keys) {
            reader.fail("a timeline of " + name + " names no known part and property");
            return;
        }
        timeline.property = *property;
        if (!readKeys(*keys, timeline, reader)) return;
        animation.timelines.push_back(std::move(timeline));
    }
    // Stored only once its timelines have all been read. If the JSON repeats an animation name,
    // the later one replaces the earlier.
    data.animations[name] = std::move(animation);
}

void readAnimations(const Value& animations, SkeletonData& data, JsonReader& reader) {
    if (!animations.IsObject()) {
        reader.fail("animations is not an object");
        return;
    }
    for (auto it = animations.MemberBegin(); !reader.failed() && it != animations.MemberEnd();
         ++it) {
        readAnimation(std::string(it->name.GetString(), it->name.GetStringLength()), it->value,
                      data, reader);
    }
}

}  // namespace

float applyEase(Ease ease, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::In:
            return u * u * u;
        case Ease::Out: {
            const float v = 1 - u;
            return 1 - v * v * v;
        }
        case Ease::InOut: {
            if (u < 0.5f) return 4 * u * u * u;
            const float v = -2 * u + 2;
            return 1 - v * v * v / 2;
        }
        case Ease::Step:
            // Stays at the earlier key's value; the jump happens when valueAt() moves on to the
            // next pair of keys.
            return 0;
    }
    return u;
}

float Timeline::valueAt(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The two checks above ensure that it exists and has a
    // predecessor, so both dereferences below are valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    const float span = to.time - from.time;
    // Sorted keys give a positive span here; the guard keeps the division below from a zero
    // divisor if a timeline was filled some other way.
    if (span <= 0) return to.value;
    // The earlier key's ease shapes the stretch, so the ease of the last key has no effect. With
    // linear keys 0:0 and 2:10, time 0.5 gives progress 0.25 and value 2.5; with In it is about
    // 0.16.
    const float progress = applyEase(from.ease, (time - from.time) / span);
    return from.value + (to.value - from.value) * progress;
}

std::optional<SkeletonData> parseSkeletonData(const std::string& json, std::string& error) {
    rapidjson::Document document;
    if (!parseJson(json, document, &error)) return std::nullopt;
    if (!document.IsObject()) {
        error = "the skeleton is not a JSON object";
        return std::nullopt;
    }
    const Value& root = document;
    SkeletonData data;
    JsonReader reader;
    reader.number(root, "width", data.width);
    reader.number(root, "height", data.height);
    readParts(root, data, reader);
    if (!reader.failed()) {
        // Animations are optional, and a skeleton without them simply rests.
        const auto animations = root.FindMember("animations");
        if (animations != root.MemberEnd()) readAnimations(animations->value, data, reader);
    }
    if (reader.failed()) {
        error = reader.error();
        return std::nullopt;
    }
    return data;
}

}  // namespace engine
