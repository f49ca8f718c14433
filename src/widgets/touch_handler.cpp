/*
 * Turns raw touches into taps on a node, handing the end point to a callback in the node's own
 * coordinates.
 */
#include "widgets/touch_handler.h"

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/node.h"
#include "platform/engine/touch.h"

namespace ui_utils {

bool touch_on_node(const engine::Node* node, const engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Size& size = node->getContentSize();
    // In node space the content starts at (0, 0), so the node's position, scale and rotation need
    // no handling here.
    return engine::Rect(0, 0, size.width, size.height)
        .containsPoint(node->convertTouchToNodeSpace(touch));
}

engine::EventListenerTouchOneByOne* add_tap_handler(
    engine::Node* node, std::function<void(const engine::Vec2& local)> ended) {
    if (!node) return nullptr;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node](engine::Touch* touch, engine::Event*) {
        return touch_on_node(node, touch);
    };
    // The end point is not tested here: a touch dragged off the node still calls `ended`, which
    // must check the point itself if that matters.
    listener->onTouchEnded = [node, ended = std::move(ended)](engine::Touch* touch,
                                                              engine::Event*) {
        if (ended) ended(node->convertTouchToNodeSpace(touch));
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace ui_utils
