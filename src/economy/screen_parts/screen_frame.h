#pragma once

#include <functional>
#include <string>

#include "platform/engine/geometry.h"

namespace engine {
class Button;
class Label;
class Node;
class Scene;
}  // namespace engine

// The frame of the economy's full screens and layers: the sheets they draw
// from, their title, the way back and the click every press makes.
namespace screen_frame {

// The sheets of the market and the daily reward.
void load_market_sheets();
void release_market_sheets();

// The click of every button press.
void play_click();

// Runs `action` when the device's back key is released while the node is in
// the running scene.
void add_back_key(engine::Node* node, std::function<void()> action);

// "button_geri.png" in the parent's top-left corner, 3 points in from both
// edges, widthShare of the parent's width wide; a touch that ends on it
// runs onPress with it.
engine::Button* add_back_button(engine::Node* parent, float widthShare,
                                std::function<void(engine::Button*)> onPress);

// The localized title of the market and the daily reward: bold 50 in the
// title colour with a soft shadow, centred at (0.5, fy) of the screen.
engine::Label* add_title(engine::Node* screen, const std::string& key, float fy);

// The node's box as the screen shows it, in world coordinates.
engine::Rect box_on_screen(const engine::Node* node);

// A scene holding the screen, seen by the orthographic camera "ortho-cam" of
// the screens' camera group at height 300 and lit by the white light.
engine::Scene* scene_with(engine::Node* screen);

}  // namespace screen_frame
