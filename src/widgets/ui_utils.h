#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {
class Label;
class Node;
class SpriteFrame;
}  // namespace engine

// Layout and text helpers every screen uses.
namespace ui_utils {

// The point at the fractions (fx, fy) of a size: every layout is written as
// fractions of its parent so it fits any screen shape.
constexpr engine::Vec2 get_proportional_position(float fx, float fy, const engine::Size& size) {
    return {size.width * fx, size.height * fy};
}

// The same inside a rectangle (a screen's contentRect): measured from its
// origin.
constexpr engine::Vec2 get_proportional_position(float fx, float fy, const engine::Rect& rect) {
    return {rect.origin.x + rect.size.width * fx, rect.origin.y + rect.size.height * fy};
}

constexpr engine::Vec3 to_vec3(const engine::Vec2& point, float z) {
    return {point.x, point.y, z};
}

// Asset names of the two faces: bold for titles, numbers and buttons,
// regular for body texts. They cover Latin and Turkish; the text renderer
// falls back to the Arabic faces for Arabic letters.
const std::string& getFontFile();
const std::string& getRegularFontFile();

// The sparkle that invites a tap: one particle system ("click_this.plist")
// centred on the node and sized to it, added once however often it is asked
// for; it removes itself when it has finished.
void add_click_effect(engine::Node* node);
void remove_click_effect(engine::Node* node);

// Makes the letters ripple one after the other: each grows by `scale` over
// `duration` seconds and shrinks back, 0.08 s after the letter before it.
void animate_text(engine::Label* label, float scale, float duration);

// The frames named by the pattern with each number from `from` to `to`, e.g.
// ("coin_%02d.png", 1, 3) gives coin_01.png, coin_02.png, coin_03.png, from
// the sprite-frame cache. The pattern takes one integer conversion ("%d",
// with an optional '0' or '-' flag and a width); any other pattern gives no
// frames, and names missing from the cache are left out.
std::vector<engine::SpriteFrame*> get_animation(const std::string& pattern, int from, int to);

}  // namespace ui_utils
