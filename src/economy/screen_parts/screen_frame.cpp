/*
 * Loads and releases the economy's two sprite sheets as a pair, measures a node in world
 * coordinates, and wraps a screen in a scene through the screens' kit.
 */
#include "economy/screen_parts/screen_frame.h"

#include "platform/engine/node.h"
#include "platform/engine/sprite_frame_cache.h"
#include "widgets/screen_kit/screen_scene.h"
#include "widgets/shared_sheets.h"

namespace screen_frame {

namespace {

constexpr const char* kMarketSheet = "market.plist";
constexpr float kCameraHeight = 300;

}  // namespace

void load_market_sheets() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(kMarketSheet);
    frames.addSpriteFramesWithFile(sheets::kGameItems);
}

void release_market_sheets() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.removeSpriteFramesFromFile(kMarketSheet);
    frames.removeSpriteFramesFromFile(sheets::kGameItems);
}

engine::Rect box_on_screen(const engine::Node* node) {
    const engine::Rect local = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    // A node without a parent has no space to convert from, so its own box is returned unchanged.
    if (!parent) return local;
    // The bounding box is in the parent's space, so the parent converts two opposite corners;
    // their difference carries the ancestors' scale into the size.
    const engine::Vec2 low = parent->convertToWorldSpace(local.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({local.getMaxX(), local.getMaxY()});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

engine::Scene* scene_with(engine::Node* screen) {
    return screen_kit::scene_with_screen(screen, kCameraHeight, true);
}

}  // namespace screen_frame
