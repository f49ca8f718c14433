/*
 * Builds the headless stage for each test and gives the tests their search, measuring, input and
 * time helpers. The engine's singletons hold pointers to members of the fixture, so whatever
 * SetUp() attaches TearDown() detaches. Input goes to the event dispatcher in design coordinates,
 * and each helper then advances a frame so its effects can begin. Time moves only through
 * advance(), with no real waiting.
 */
#include "shell/shell_fixture.h"

#include <algorithm>

#include "platform/engine/audio_engine.h"
#include "platform/engine/backends.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "services/localization.h"
#include "shell/preload.h"
#include "shell/startup_layout.h"
#include "widgets/selection/switch_button.h"

namespace shell_test {

// Order matters. The reset drops what an earlier test left in the director, and the layout step
// needs the frame size and resource root already set. The sprite sheet is loaded after it, once
// the search paths exist. The last call empties the log, so a test sees only its own messages.
void ShellTest::SetUp() {
    engine::Log::setQuiet(true);
    auto& director = engine::Director::getInstance();
    director.reset();
    engine::AudioEngine::setBackend(&sound);
    director.setRenderBackend(&backend);
    director.setTextRasterizer(&text);
    director.setFrameSize(960, 540);
    engine::FileUtils::getInstance().setDefaultResourceRootPath(BG_ASSET_ROOT);
    shell::apply_startup_layout();
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(preload::kMainMenuSheet);
    standIns.install();
    engine::Log::takeRecent();
}

// The director is reset while the renderer and text rasterizer are still attached, so scenes are
// let go before their backends. The pointers are then nulled because the fixture's members die
// with the test.
void ShellTest::TearDown() {
    auto& director = engine::Director::getInstance();
    director.reset();
    StandIns::uninstall();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    engine::AudioEngine::setBackend(nullptr);
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::takeRecent();
}

void ShellTest::show(engine::Scene* scene) {
    // A failed ASSERT returns from show() only; the calling test carries on and has to check its
    // own result.
    ASSERT_NE(scene, nullptr);
    auto& director = engine::Director::getInstance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    // One frame passes before the caller searches the new scene.
    advance(engine::Director::kFrameStep);
}

engine::Scene* ShellTest::running() const {
    return engine::Director::getInstance().getRunningScene();
}

void ShellTest::advance(float seconds) {
    engine::Director::getInstance().advance(seconds);
}

// The root's own name is not compared. A child's whole subtree is searched before its next
// sibling, so a deep match can win over a later direct child. A null root, as when no scene runs,
// gives null.
engine::Node* ShellTest::find(const engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = find(child, name)) return found;
    }
    return nullptr;
}

// Only buttons count: another node with the same tag is passed over, but its children are still
// searched.
engine::Button* ShellTest::findButton(const engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button && button->getTag() == tag) return button;
        if (engine::Button* found = findButton(child, tag)) return found;
    }
    return nullptr;
}

// All four corners are converted because a rotated node's extremes can be at any of them. A 100 x
// 20 node given a quarter turn yields a 20 x 100 box.
engine::Rect ShellTest::worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 corners[] = {
        {0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const engine::Vec2& corner : corners) {
        const engine::Vec2 p = node->convertToWorldSpace(corner);
        // The first corner replaces the starting zeros; otherwise a node at x = 200 would get a
        // box stretched to the origin.
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Vec2 ShellTest::centreOf(const engine::Node* node) {
    const engine::Rect box = worldBox(node);
    return {box.getMidX(), box.getMidY()};
}

bool ShellTest::onScreen(const engine::Node* node) {
    const engine::Rect box = worldBox(node);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Absorbs rounding at the edges: a left side at -0.4 passes, one at -0.6 does not.
    constexpr float slack = 0.5f;
    return box.getMinX() >= -slack && box.getMinY() >= -slack &&
           box.getMaxX() <= visible.width + slack && box.getMaxY() <= visible.height + slack;
}

// Both phases carry the same touch id and point, so they form one press without movement.
void ShellTest::tap(engine::Vec2 location) {
    auto& events = engine::EventDispatcher::getInstance();
    events.dispatchTouch(engine::TouchPhase::Began, 1, location);
    events.dispatchTouch(engine::TouchPhase::Ended, 1, location);
    advance(engine::Director::kFrameStep);
}

void ShellTest::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& events = engine::EventDispatcher::getInstance();
    events.dispatchTouch(engine::TouchPhase::Began, 1, from);
    for (int i = 1; i <= steps; ++i) {
        advance(engine::Director::kFrameStep);
        // With 10 steps, t runs from 0.1 to 1.0, so the last move lands on the end point before
        // the finger lifts. With zero steps the loop, and this division, is skipped.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        events.dispatchTouch(engine::TouchPhase::Moved, 1, from + (to - from) * t);
    }
    events.dispatchTouch(engine::TouchPhase::Ended, 1, to);
    advance(engine::Director::kFrameStep);
}

void ShellTest::flip(const info_bar::SwitchButton* control) {
    const engine::Size track = control->getTrackArea();
    tap(control->convertToWorldSpace(engine::Vec2(track.width / 2, track.height / 2)));
}

void ShellTest::pressBack() {
    auto& events = engine::EventDispatcher::getInstance();
    events.dispatchKey(engine::KeyCode::Back, true);
    events.dispatchKey(engine::KeyCode::Back, false);
    advance(engine::Director::kFrameStep);
}

}  // namespace shell_test
