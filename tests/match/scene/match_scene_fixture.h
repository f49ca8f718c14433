#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/game_scene.h"
#include "match/saved/saved_match_documents.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "support/game_stage.h"

namespace engine {
class Node;
}

// A match scene run headless on the game's stage (a fresh data folder, the
// built asset tree, the desktop companion), driven by touches on the
// screen, the back key and the virtual clock.
class MatchSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Match settings for the next match (written to the settings document).
    void settings(int finishPoint, bool doubling, bool crawford);
    // A saved match to resume: the position, the counters and no rounds.
    void savedMatch(const saved_match::board_layout& layout,
                    const saved_match::dice_and_states& values);

    // Runs a new match scene (resuming the saved match if one is open).
    GameScene* start();
    // The match layer of the running scene; null when none runs.
    GameScene* match() const;
    // Ends the process as a kill does: the scene goes, nothing is saved.
    void kill();

    void advance(float seconds);
    // Advances in steps of `step` until `done` holds or `limit` has passed;
    // whether it holds.
    template <typename Done>
    bool advanceUntil(Done done, float limit, float step = 0.25f) {
        for (float spent = 0; spent < limit; spent += step) {
            if (done()) return true;
            advance(step);
        }
        return done();
    }

    // A node by its path of names and tags below the running scene
    // ("gameScene/exitPopup/#24"); null when there is none.
    engine::Node* find(std::string_view path) const;
    void tap(const engine::Node* node);
    // A drag from the node to a point of the design area in `moves` moves.
    void drag(const engine::Node* node, engine::Vec2 worldTarget, int moves);
    void pressBack();
    // A tap on a point of the design area.
    void tapAt(engine::Vec2 worldPoint);

    // The top checker of a place.
    Checker3D* topChecker(unsigned place) const;
    // The centre of a place's target highlight, where a drop lands.
    engine::Vec2 highlightCentre(unsigned place) const;
    // A point of a place's column, `share` of the board's height from its
    // edge of the board.
    engine::Vec2 onColumn(unsigned place, float share) const;
    // The owners of every place, bottom first.
    std::vector<std::vector<int>> owners() const;

    // The player's documents as the game reads them.
    static std::string document(const std::string& name, bool scrambled);

    std::unique_ptr<testing_support::GameStage> stage_;
    // Rounds the match showed a round table for, and the end screen's score.
    int roundTables_ = 0;
    int endScreens_ = 0;
    std::pair<int, int> endScore_{-1, -1};
    int menus_ = 0;
};

// A board layout built place by place: {place, owner, count}.
struct Stack {
    int place;
    int owner;
    int count;
};
saved_match::board_layout layoutOf(std::initializer_list<Stack> stacks);
