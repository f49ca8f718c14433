#pragma once

#include "platform/engine/geometry.h"

namespace engine {
class DrawNode;
}  // namespace engine

// The arrows the coach draws over the board, from a checker's place to
// where it goes: a shaft of the given half width ending in a head `head`
// long.
namespace board_arrows {

// The best play in green, any other in yellow.
inline constexpr engine::Color4F BEST{0.2f, 0.9f, 0.3f, 0.85f};
inline constexpr engine::Color4F OTHER{1.0f, 0.8f, 0.2f, 0.85f};

void draw(engine::DrawNode* node, engine::Vec2 from, engine::Vec2 to, float halfWidth, float head,
          const engine::Color4F& colour);

}  // namespace board_arrows
