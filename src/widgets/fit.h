#pragma once

#include "platform/engine/geometry.h"
#include "widgets/ui_utils.h"

namespace engine {
class Node;
}  // namespace engine

// Sizing and placing nodes by fractions: sizes are fractions of the visible
// width, of a board or of a screen's contentRect, positions fractions of the
// parent.
namespace ui_utils {

// The visible area of the running design (after start-up has fitted it to
// the screen's shape); W of every proportional size.
engine::Size visible_size();
float visible_width();

// Scales the node uniformly so that its content width (height) times the
// scale is `width` (`height`); returns the scale. A node without content
// size keeps its scale, and 1 is returned.
float scale_to_width(engine::Node* node, float width);
float scale_to_height(engine::Node* node, float height);
// Scales uniformly by the larger of the two ratios, so the node covers the
// whole area (a background).
float scale_to_cover(engine::Node* node, const engine::Size& area);
// Scales each side on its own to the given size (a plate stretched to a bar).
void scale_to_size(engine::Node* node, const engine::Size& size);

// The node's size after its scale, as its parent sees it.
engine::Size scaled_size(const engine::Node* node);

// Sets the anchor and puts that point of the node at the fractions (fx, fy)
// of the area.
void place(engine::Node* node, const engine::Vec2& anchor, float fx, float fy,
           const engine::Size& area);
// The same with the parent's content size as the area.
void place_in_parent(engine::Node* node, const engine::Vec2& anchor, float fx, float fy);

// Common anchors.
inline constexpr engine::Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kAnchorBottomLeft{0, 0};
inline constexpr engine::Vec2 kAnchorMiddleLeft{0, 0.5f};
inline constexpr engine::Vec2 kAnchorMiddleRight{1, 0.5f};
inline constexpr engine::Vec2 kAnchorMiddleBottom{0.5f, 0};
inline constexpr engine::Vec2 kAnchorMiddleTop{0.5f, 1};
inline constexpr engine::Vec2 kAnchorTopLeft{0, 1};
inline constexpr engine::Vec2 kAnchorTopRight{1, 1};
inline constexpr engine::Vec2 kAnchorBottomRight{1, 0};

}  // namespace ui_utils
