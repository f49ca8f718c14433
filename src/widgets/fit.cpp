/*
 * Turns wanted lengths into node scales by dividing them by the node's unscaled content size, so a
 * repeated call replaces the earlier scale instead of compounding it. The scaling functions share
 * ratio(), which refuses a side of zero or negative length and leaves its output as the caller
 * preset it. A null node is skipped, and placing only sets anchor and position, so it can come
 * before or after scaling.
 */
#include "widgets/fit.h"

#include <algorithm>

#include "platform/engine/director.h"
#include "platform/engine/node.h"

namespace ui_utils {
namespace {

// The scale that makes `length` of a side of `natural` length; none for a
// side without length.
bool ratio(float length, float natural, float& scale) {
    if (natural <= 0) return false;
    scale = length / natural;
    return true;
}

}  // namespace

engine::Size visible_size() {
    return engine::Director::getInstance().getVisibleSize();
}

float visible_width() {
    return visible_size().width;
}

float scale_to_width(engine::Node* node, float width) {
    float scale = 1;
    if (node && ratio(width, node->getContentSize().width, scale)) node->setScale(scale);
    return scale;
}

float scale_to_height(engine::Node* node, float height) {
    float scale = 1;
    if (node && ratio(height, node->getContentSize().height, scale)) node->setScale(scale);
    return scale;
}

float scale_to_cover(engine::Node* node, const engine::Size& area) {
    if (!node) return 1;
    // A side without length keeps ratio 0 and loses the max below. Content of 100 x 50 over an
    // area of 200 x 200 gives 2 and 4; scale 4 makes it 400 x 200, which covers both sides.
    float byWidth = 0, byHeight = 0;
    const bool wide = ratio(area.width, node->getContentSize().width, byWidth);
    const bool tall = ratio(area.height, node->getContentSize().height, byHeight);
    if (!wide && !tall) return 1;
    const float scale = std::max(byWidth, byHeight);
    node->setScale(scale);
    return scale;
}

void scale_to_size(engine::Node* node, const engine::Size& size) {
    if (!node) return;
    // Starts from the present scales, so a side that ratio() refuses keeps its own.
    float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    ratio(size.width, node->getContentSize().width, scaleX);
    ratio(size.height, node->getContentSize().height, scaleY);
    node->setScale(scaleX, scaleY);
}

engine::Size scaled_size(const engine::Node* node) {
    if (!node) return {};
    const engine::Size& size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

void place(engine::Node* node, const engine::Vec2& anchor, float fx, float fy,
           const engine::Size& area) {
    if (!node) return;
    node->setAnchorPoint(anchor);
    node->setPosition(get_proportional_position(fx, fy, area));
}

void place_in_parent(engine::Node* node, const engine::Vec2& anchor, float fx, float fy) {
    // The node must already have been added to its parent; before that the call changes nothing.
    if (!node || !node->getParent()) return;
    place(node, anchor, fx, fy, node->getParent()->getContentSize());
}

}  // namespace ui_utils
