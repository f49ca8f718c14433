#pragma once

#include <functional>

#include "platform/engine/geometry.h"

namespace engine {
class Node;
}
class GameScene;

namespace app {

// Plays the player's side of the running match the way a player does: taps
// on the buttons, taps and drags of checkers, answers to the popups, all as
// touches on the screen. Moves are chosen by the computer's strongest
// policy; a step is played by tapping the checker when the tap would play
// exactly that step, by dragging it onto its target otherwise.
//
// It looks at the table every `pause` seconds, so its pace follows the
// match's animation speed. After `matches` finished matches (0: no end) it
// runs `finished`; until then every end screen's "PLAY" starts the next one.
class DemoPlayer {
  public:
    DemoPlayer(float pause, int matches, std::function<void()> finished);
    ~DemoPlayer();
    DemoPlayer(const DemoPlayer&) = delete;
    DemoPlayer& operator=(const DemoPlayer&) = delete;

    void start();
    int finishedMatches() const { return finishedMatches_; }

  private:
    void tick();
    // Each acts when its situation is on screen and says whether it did.
    bool answerPopups(engine::Node* layer, GameScene& match);
    bool leaveEndScreen(engine::Node* layer);
    bool playTurn(GameScene& match);
    bool playStep(GameScene& match);

    float pause_;
    int matches_;
    std::function<void()> finished_;
    int finishedMatches_ = 0;
    // The end screen of this match was counted already.
    const void* countedEndScreen_ = nullptr;
};

// Where a node's centre shows on screen, in output pixels (origin top left).
engine::Vec2 screenPointOf(const engine::Node* node);
void tapOn(const engine::Node* node);
// A drag of `moves` moves from a node's centre to a point of the design area.
void dragTo(const engine::Node* node, const engine::Vec2& worldTarget, int moves);

}  // namespace app
