/*
 * Runs a real match scene on a headless stage and turns a test's wishes into documents, touches
 * and clock steps. Settings and saved positions are written to storage first, because a scene made
 * by start() works from what is stored at that moment. Input goes through the stage and is
 * followed by one more frame, so a test can read the scene right after a tap. The scene is looked
 * up afresh through the director on each reading, which keeps the helpers usable after a kill and
 * a second start.
 */
#include "match_scene_fixture.h"

#include <algorithm>

#include "app/game_start.h"
#include "match/match_links.h"
#include "model/game_data.h"
#include "model/saved_game_data.h"
#include "model/storage/storage.h"
#include "navigation/scene_factory.h"
#include "pieces/checker_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "shell/startup_layout.h"
#include "table/board_picture.h"

void MatchSceneTest::SetUp() {
    stage_ = std::make_unique<testing_support::GameStage>(testing_support::recordingRenderer());
    // The art bucket of the frame, as the game's start-up chooses it.
    shell::apply_startup_layout();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("main_menu.plist");

    app::installGameLinks();
    // The screens of other folders are counted as the match opens them.
    MatchLinks& links = MatchLinks::installed();
    // Set after installGameLinks, so the counting handlers are the ones in force when a match
    // opens a screen. They still build the real screens, whose buttons the tests tap.
    links.roundTable.set([this](auto rows, auto players, auto onClick) {
        ++roundTables_;
        return app::makeRoundTable(std::move(rows), std::move(players), std::move(onClick));
    });
    links.endScreen.set([this](auto scores, auto rounds, auto players, auto bet, auto onClick) {
        ++endScreens_;
        endScore_ = scores;
        return app::makeEndScreen(scores, std::move(rounds), std::move(players), bet,
                                  std::move(onClick));
    });
    // An empty scene stands in for the menu, so leaving a match only raises the count, and match()
    // then returns null.
    navigation::SceneFactory::getInstance().registerScene(navigation::Destination::MENU,
                                                          [this](int) {
                                                              ++menus_;
                                                              return engine::Scene::create();
                                                          });
    GameScene::setDefaults();
}

void MatchSceneTest::TearDown() {
    // The stage finishes while the links still work. The handlers hold this fixture's pointer and
    // are stored outside it, so they must be dropped before the fixture dies.
    stage_->finish();
    MatchLinks::installed().roundTable.set(nullptr);
    MatchLinks::installed().endScreen.set(nullptr);
    navigation::SceneFactory::getInstance().clear();
    stage_.reset();
}

void MatchSceneTest::settings(int finishPoint, bool doubling, bool crawford) {
    model::game_data data;
    data.finish_point = finishPoint;
    data.doubling_active = doubling;
    data.crawford_active = crawford;
    // The stake test relies on this amount: it expects the starting credits less 100.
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
    // A start on top of a running scene replaces it; the first one goes through the stage.
    if (engine::Director::getInstance().getRunningScene()) {
        engine::Director::getInstance().replaceScene(scene);
    } else {
        stage_->run(scene);
    }
    advance(0.05f);
    return match();
}

GameScene* MatchSceneTest::match() const {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getChildByName("gameScene")) : nullptr;
}

void MatchSceneTest::kill() {
    // The scene goes as the process would: no exit path of the game runs.
    engine::Director& director = engine::Director::getInstance();
    // Only the director is reset. The stage keeps its data folder and the fixture its counters, so
    // the next start() finds the saved documents and roundTables_ counts across both runs.
    director.reset();
    director.setRenderBackend(&stage_->renderer().backend());
    director.setTextRasterizer(&stage_->renderer().text());
    director.setFrameSize(960, 540);
    shell::apply_startup_layout();
}

void MatchSceneTest::advance(float seconds) {
    stage_->advance(seconds);
}

engine::Node* MatchSceneTest::find(std::string_view path) const {
    return stage_->find(path);
}

void MatchSceneTest::tap(const engine::Node* node) {
    // A null node fails the test but returns from this helper only; the test itself goes on.
    ASSERT_NE(node, nullptr);
    stage_->tap(node);
    stage_->frame();
}

void MatchSceneTest::drag(const engine::Node* node, engine::Vec2 worldTarget, int moves) {
    ASSERT_NE(node, nullptr);
    stage_->drag(stage_->screenPointOf(node), stage_->pixelOf(worldTarget), moves);
    stage_->frame();
}

void MatchSceneTest::pressBack() {
    stage_->pressBack();
    stage_->frame();
}

void MatchSceneTest::tapAt(engine::Vec2 worldPoint) {
    stage_->tapAt(stage_->pixelOf(worldPoint));
    stage_->frame();
}

engine::Vec2 MatchSceneTest::onColumn(unsigned place, float share) const {
    const engine::Node* board = find("gameScene/board");
    const engine::Rect box = board->getBoundingBox();
    const engine::Vec2 centre = highlightCentre(place);
    // Places 0 to 11, 24 and 26 are measured up from the board's lower edge, the others down from
    // its upper edge. Place 7 with share 0.38 lies 0.38 of the board's height above the bottom
    // row's edge.
    const bool bottomRow = place < 12 || place == 24 || place == 26;
    const float edge = table::picture::kBottomRow * box.size.height;
    const float y = bottomRow ? box.getMinY() + edge + share * box.size.height
                              : box.getMaxY() - edge - share * box.size.height;
    return board->getParent()->convertToWorldSpace({centre.x, y});
}

Checker3D* MatchSceneTest::topChecker(unsigned place) const {
    const auto& stack = match()->getTable().stacks[place];
    // Stacks run bottom first, so the last checker is the top one. An empty place gives null,
    // which tap and drag report as a failure.
    return stack.empty() ? nullptr : dynamic_cast<Checker3D*>(stack.back());
}

engine::Vec2 MatchSceneTest::highlightCentre(unsigned place) const {
    const engine::Sprite* highlight = match()->getPointHighlights()[place];
    const engine::Rect box = highlight->getBoundingBox();
    return highlight->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

std::vector<std::vector<int>> MatchSceneTest::owners() const {
    // Empty places keep an empty list, so the index stays the place number. The owners are copied
    // and can be compared after the scene is gone.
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
        // A place named twice keeps only its last entry, since assign replaces the contents. The
        // place is not checked and must be a valid index.
        layout.places[static_cast<std::size_t>(stack.place)].assign(
            static_cast<std::size_t>(stack.count), stack.owner);
    }
    return layout;
}
