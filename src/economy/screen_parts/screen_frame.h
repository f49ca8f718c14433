#pragma once

#include "platform/engine/geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The frame of the economy's full screens and layers: the sheets they draw
// from and the scene they are shown in (their title, the way back and the
// click come from the screens' kit).
namespace screen_frame {

// The sheets of the market and the daily reward.
void load_market_sheets();
void release_market_sheets();

// The node's box as the screen shows it, in world coordinates.
engine::Rect box_on_screen(const engine::Node* node);

// A scene holding the screen, seen by the orthographic camera "ortho-cam" of
// the screens' camera group at height 300 and lit by the white light.
engine::Scene* scene_with(engine::Node* screen);

}  // namespace screen_frame
