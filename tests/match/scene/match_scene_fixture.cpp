#include "match_scene_fixture.h"

#include <algorithm>

#include "app/demo_player.h"
#include "app/match_start.h"
#include "match/match_links.h"
#include "match/nodes/checker_3d.h"
#include "model/game_data.h"
#include "model/saved_game_data.h"
#include "model/storage.h"
#include "platform/engine/director.h"
#include "platform/engine/file_utils.h"
#include "platform/engine/layer.h"
#include "platform/engine/log.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "shell/startup_layout.h"

void MatchSceneTest::SetUp() {
    engine::Log::setQuiet(true);
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setRenderBackend(&backend_);
    director.setTextRasterizer(&text_);
    director.setFrameSize(960, 540);
    engine::FileUtils::getInstance().setDefaultResourceRootPath(BG_TEST_BUILD_ROOT);
    shell::apply_startup_layout();
    engine::Random::seed(1);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("main_menu.plist");

    app::installMatchLinks();
    // The other screens are counted, and stand in for themselves.
    MatchLinks& links = MatchLinks::installed();
    const auto roundTable = links.roundTable;
    links.roundTable = [this, roundTable](auto rows, auto players, auto onClick) {
        ++roundTables_;
        return roundTable(std::move(rows), std::move(players), std::move(onClick));
    };
    const auto endScreen = links.endScreen;
    links.endScreen = [this, endScreen](auto scores, auto rounds, auto players, auto bet,
                                        auto onClick) {
        ++endScreens_;
        endScore_ = scores;
        return endScreen(scores, std::move(rounds), std::move(players), bet, std::move(onClick));
    };
    const auto menu = links.menu;
    links.menu = [this, menu] {
        ++menus_;
        return menu();
    };
    GameScene::setDefaults();
}

void MatchSceneTest::TearDown() {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    MatchLinks::installed() = {};
    director.setRenderBackend(nullptr);
    director.setTextRasterizer(nullptr);
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::takeRecent();
}

void MatchSceneTest::settings(int finishPoint, bool doubling, bool crawford) {
    model::game_data data;
    data.finish_point = finishPoint;
    data.doubling_active = doubling;
    data.crawford_active = crawford;
    data.bet = 100;
    data.save();
}

void MatchSceneTest::savedMatch(const saved_match::board_layout& layout,
                                const saved_match::dice_and_states& values) {
    saved_match::save_board_layout(layout);
    saved_match::save_dice_and_states(values);
    saved_match::save_round_results({});
    model::saved_game_data open;
    open.active = true;
    open.save();
}

GameScene* MatchSceneTest::start() {
    engine::Scene* scene = GameScene::createScene();
    if (!scene) return nullptr;
    engine::Director& director = engine::Director::getInstance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    advance(0.05f);
    return match();
}

GameScene* MatchSceneTest::match() const {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getChildByName("gameScene")) : nullptr;
}

void MatchSceneTest::kill() {
    engine::Director::getInstance().reset();
    engine::Director::getInstance().setFrameSize(960, 540);
    shell::apply_startup_layout();
}

void MatchSceneTest::advance(float seconds) {
    engine::Director::getInstance().advance(seconds);
}

void MatchSceneTest::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    app::tapOn(node);
    advance(0.02f);
}

void MatchSceneTest::drag(const engine::Node* node, engine::Vec2 worldTarget, int moves) {
    ASSERT_NE(node, nullptr);
    app::dragTo(node, worldTarget, moves);
    advance(0.02f);
}

void MatchSceneTest::pressBack() {
    engine::PlatformInput::key(engine::KeyCode::Back, true);
    engine::PlatformInput::key(engine::KeyCode::Back, false);
    advance(0.02f);
}

Checker3D* MatchSceneTest::topChecker(unsigned place) const {
    const auto& stack = match()->getTable().stacks[place];
    return stack.empty() ? nullptr : dynamic_cast<Checker3D*>(stack.back());
}

engine::Vec2 MatchSceneTest::highlightCentre(unsigned place) const {
    const engine::Sprite* highlight = match()->getPointHighlights()[place];
    const engine::Rect box = highlight->getBoundingBox();
    return highlight->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

std::vector<std::vector<int>> MatchSceneTest::owners() const {
    std::vector<std::vector<int>> all;
    for (const auto& stack : match()->getTable().stacks) {
        std::vector<int> place;
        for (const auto* checker : stack) place.push_back(checker->get_owner());
        all.push_back(place);
    }
    return all;
}

std::string MatchSceneTest::document(const std::string& name, bool scrambled) {
    return FileOperation::readFromFile(name, scrambled);
}

saved_match::board_layout layoutOf(std::initializer_list<Stack> stacks) {
    saved_match::board_layout layout;
    for (const Stack& stack : stacks) {
        layout.places[static_cast<std::size_t>(stack.place)].assign(
            static_cast<std::size_t>(stack.count), stack.owner);
    }
    return layout;
}
