#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/render_backend.h"

namespace engine {
class DrawNode;
}  // namespace engine

// Shapes the engine's draw node has no call for.
namespace drawstuff {

// A filled circular sector: from straight up, `angle` degrees counter-
// clockwise, as the centre and segments + 1 points on the arc, outlined with
// the border. Nothing is drawn without a draw node.
void drawSector(engine::DrawNode* node, const engine::Vec2& centre, float radius, float angle,
                const engine::Color4F& fill, float borderWidth, const engine::Color4F& border,
                int segments);

}  // namespace drawstuff
