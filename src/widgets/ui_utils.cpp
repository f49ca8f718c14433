/*
 * Supplies font names, a particle effect for inviting taps, a letter ripple and lists of animation
 * frames. For the frames, get_animation parses the name pattern once into a prefix, a suffix and
 * number formatting, then builds one name for each number and looks it up in the sprite-frame
 * cache. The effect is tracked only by its child name on the node, so adding, the duplicate check
 * and removal must use the same name.
 */
#include "widgets/ui_utils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/particle_system.h"

namespace ui_utils {
namespace {

constexpr const char* kClickEffectName = "click_effect_particle";
constexpr const char* kClickEffectFile = "click_this.plist";
// The particle file is drawn for a 200-unit node.
constexpr float kClickEffectDesignSize = 200.0f;
constexpr float kLetterDelaySeconds = 0.08f;
// Bounds the padded number so that it fits the buffer in frameName, which is 16 characters larger;
// an int itself takes at most 11.
constexpr int kMaxFrameNumberWidth = 32;

// The one integer conversion of a frame-name pattern, split around it.
struct FramePattern {
    std::string prefix;
    std::string suffix;
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
};

// Reads the conversion at pattern[at] (just after its '%'); false when it is
// not a plain integer conversion.
bool readConversion(const std::string& pattern, std::size_t& at, FramePattern& out) {
    for (; at < pattern.size() && (pattern[at] == '-' || pattern[at] == '0'); ++at) {
        (pattern[at] == '-' ? out.leftAlign : out.zeroPad) = true;
    }
    for (; at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at])); ++at) {
        // Clamped after each digit, so a long run of digits cannot overflow: 99 becomes 32, and a
        // further 9 gives 329, again 32.
        out.width = std::min(out.width * 10 + (pattern[at] - '0'), kMaxFrameNumberWidth);
    }
    if (at >= pattern.size() || pattern[at] != 'd') return false;
    ++at;
    return true;
}

// Parsed by hand rather than handed to printf, so a pattern can never make
// the formatter read arguments that are not there.
std::optional<FramePattern> parseFramePattern(const std::string& pattern) {
    // "coin_%02d.png" ends as prefix "coin_", zeroPad, width 2 and suffix ".png".
    FramePattern parsed;
    std::string* text = &parsed.prefix;
    bool converted = false;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at++];
        if (c != '%') {
            text->push_back(c);
        } else if (at < pattern.size() && pattern[at] == '%') {
            // A doubled percent sign is literal text, so it has to be recognised before a
            // conversion is tried.
            text->push_back('%');
            ++at;
        } else if (converted || !readConversion(pattern, at, parsed)) {
            // A second conversion or an unsupported one, such as %s, rejects the whole pattern.
            return std::nullopt;
        } else {
            converted = true;
            text = &parsed.suffix;
        }
    }
    if (!converted) return std::nullopt;
    return parsed;
}

std::string frameName(const FramePattern& pattern, int number) {
    char digits[kMaxFrameNumberWidth + 16];
    // Left alignment wins over zero padding, as in printf. With width 3, the number 7 becomes 7
    // and two spaces, 007, or two spaces and 7.
    if (pattern.leftAlign) {
        std::snprintf(digits, sizeof digits, "%-*d", pattern.width, number);
    } else if (pattern.zeroPad) {
        std::snprintf(digits, sizeof digits, "%0*d", pattern.width, number);
    } else {
        std::snprintf(digits, sizeof digits, "%*d", pattern.width, number);
    }
    return pattern.prefix + digits + pattern.suffix;
}

}  // namespace

const std::string& getFontFile() {
    // Static, so the returned reference stays valid after the call.
    static const std::string file = "NotoSans-Bold.ttf";
    return file;
}

const std::string& getRegularFontFile() {
    static const std::string file = "NotoSans-Regular.ttf";
    return file;
}

void add_click_effect(engine::Node* node) {
    if (!node || node->getChildByName(kClickEffectName)) return;
    auto* effect = engine::ParticleSystem::create(kClickEffectFile);
    if (!effect) return;
    const engine::Size size = node->getContentSize();
    effect->setName(kClickEffectName);
    // The shorter side decides: a 100 by 50 node gives 50 / 200 = 0.25.
    effect->setScale(std::min(size.width, size.height) / kClickEffectDesignSize);
    effect->setPosition(size.width / 2, size.height / 2);
    effect->setAutoRemoveOnFinish(true);
    node->addChild(effect);
}

void remove_click_effect(engine::Node* node) {
    if (node) node->removeChildByName(kClickEffectName);
}

void animate_text(engine::Label* label, float scale, float duration) {
    if (!label) return;
    for (int i = 0; i < label->getStringLength(); ++i) {
        engine::Sprite* letter = label->getLetter(i);
        // The index still counts towards the delay, so a position without a letter sprite leaves a
        // pause in the ripple.
        if (!letter) continue;
        auto* grow = engine::ScaleBy::create(duration, scale);
        letter->runAction(engine::Sequence::create(
            engine::DelayTime::create(kLetterDelaySeconds * static_cast<float>(i)), grow,
            grow->reverse()));
    }
}

std::vector<engine::SpriteFrame*> get_animation(const std::string& pattern, int from, int to) {
    std::vector<engine::SpriteFrame*> frames;
    const auto parsed = parseFramePattern(pattern);
    if (!parsed) return frames;
    auto& cache = engine::SpriteFrameCache::getInstance();
    // Counted wider than int so that a range ending at INT_MAX still ends.
    for (std::int64_t number = from; number <= to; ++number) {
        if (auto* frame =
                cache.getSpriteFrameByName(frameName(*parsed, static_cast<int>(number)))) {
            frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace ui_utils
