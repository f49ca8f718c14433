/*
 * Provides the pieces an economy screen is assembled from: sprite sheets, back button and back
 * key, title, and the scene around the finished screen. The helpers keep no state of their own;
 * the sheets live in the engine's shared frame cache. The button and the title are placed from the
 * content size of the node they are given, which must therefore be set beforehand.
 */
#include "economy/screen_parts/screen_frame.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "services/sound_player.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/screen_camera.h"
#include "widgets/titled_button.h"

namespace screen_frame {

namespace {

constexpr const char* kMarketSheet = "market.plist";
constexpr const char* kItemsSheet = "game_items.plist";
constexpr float kCameraHeight = 300;
constexpr float kCornerInset = 3;
constexpr float kTitleSize = 50;

}  // namespace

// Must run before a sprite is made from a frame name of either sheet, as such names are looked up
// in the cache.
void load_market_sheets() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(kMarketSheet);
    frames.addSpriteFramesWithFile(kItemsSheet);
}

void release_market_sheets() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.removeSpriteFramesFromFile(kMarketSheet);
    frames.removeSpriteFramesFromFile(kItemsSheet);
}

void play_click() {
    SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
}

void add_back_key(engine::Node* node, std::function<void()> action) {
    auto* listener = engine::EventListenerKeyboard::create();
    // Acts on release, and on the Back key alone. The action is called unchecked, so it must not
    // be empty.
    listener->onKeyReleased = [action = std::move(action)](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) action();
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, node);
}

engine::Button* add_back_button(engine::Node* parent, float widthShare,
                                std::function<void(engine::Button*)> onPress) {
    auto* back = ui_utils::create_picture_button("button_geri.png");
    if (!back) return nullptr;
    const engine::Size area = parent->getContentSize();
    ui_utils::scale_to_width(back, widthShare * area.width);
    back->setAnchorPoint(ui_utils::ANCHOR_TOP_LEFT);
    back->setPosition(kCornerInset, area.height - kCornerInset);
    back->addClickEventListener(std::move(onPress));
    parent->addChild(back, 1);
    return back;
}

engine::Label* add_title(engine::Node* screen, const std::string& key, float fy) {
    auto* title = ui_utils::create_label(Localization::localize(key), kTitleSize);
    if (!title) return nullptr;
    const engine::Color4B colour = color::title_color();
    title->setColor({colour.r, colour.g, colour.b});
    title->enableShadow(engine::Color4B{0, 0, 0, 100}, engine::Size(3, -3), 3);
    ui_utils::place(title, ui_utils::ANCHOR_CENTER, 0.5f, fy, screen->getContentSize());
    screen->addChild(title, 1);
    return title;
}

// The bounding box is in the parent's space, so the parent converts two opposite corners. Under a
// parent whose origin is at (100, 0) and whose scale is 2, a box at (10, 20) of 30 by 40 becomes
// one at (120, 40) of 60 by 80. Two corners suffice only while no ancestor is rotated.
engine::Rect box_on_screen(const engine::Node* node) {
    const engine::Rect local = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent) return local;
    const engine::Vec2 low = parent->convertToWorldSpace(local.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({local.getMaxX(), local.getMaxY()});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// When the scene cannot be made, the screen has not been added to anything.
engine::Scene* scene_with(engine::Node* screen) {
    auto* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->addChild(screen);
    ui_utils::set_up_screen_camera(scene, kCameraHeight, true);
    return scene;
}

}  // namespace screen_frame
