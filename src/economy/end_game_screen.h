#pragma once

#include <utility>
#include <vector>

#include "model/level_info.h"
#include "model/market_object.h"
#include "model/match_payout.h"
#include "model/round_result.h"
#include "model/user_gen_info.h"
#include "model/user_info.h"
#include "platform/engine/sheets_in_use.h"
#include "widgets/info_bar/click_callback.h"
#include "widgets/shared_sheets.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
namespace info_bar {
class IGPlayerBar;
class LevelBar;
}  // namespace info_bar
class EGComponent;

// The screen over the table when the match is over: the result, the payout,
// every round turned into experience on an animated level bar, the items and
// room gifts the new level unlocks, and "MENU" and "PLAY".
//
// Everything the match earns is granted when the screen is created: the
// winnings, the experience of every round, the market's record of newly
// available items and the room gifts. The sequence that follows only shows
// them, so leaving at once (the back key, the application killed) loses
// nothing and nothing is granted twice.
class EndGameScreen : public TarnBaseLayer {
  public:
    enum TAG {
        TAG_PLAY = 16,
        TAG_MENU = 24,
        TAG_REVIEW = 25,
    };
    // One won round shown per step.
    static constexpr float kExperienceStepSeconds = 0.7f;
    static constexpr float kUnlockPauseSeconds = 0.1f;
    static constexpr int kMostShownItems = 6;

    // score: (user points, opponent points); results: every round in play
    // order; players: the user first, then the opponent.
    static EndGameScreen* create(std::pair<int, int> score,
                                 std::vector<model::round_result> results,
                                 std::vector<model::user_gen_info> players, unsigned long bet);
    using TarnBaseLayer::init;
    bool init(std::pair<int, int> score, const std::vector<model::round_result>& results,
              const std::vector<model::user_gen_info>& players, unsigned long bet);

    // Shows the items and gifts the level reached has unlocked (granted at
    // creation); a step of the sequence, shown once.
    void showNewlyAvailables();

    bool isWon() const { return won; }
    // The experience the screen has shown so far.
    int getGainedExperience() const { return gainedExperience; }
    // The newly available items, then the gifts of the room unlocked.
    const std::vector<model::market_object>& getUnlockedItems() const { return payout.unlocked; }
    engine::Button* getMenuButton() const { return menuButton; }
    engine::Button* getPlayButton() const { return playButton; }
    engine::Button* getReviewButton() const { return reviewButton; }

    // "PLAY" and "MENU" report here. "REVIEW" opens the review of the match
    // just recorded itself: the match has nothing left to do once it is over.
    info_bar::ClickCallback onClick;

  protected:
    EndGameScreen() = default;

  private:
    // Given back when the screen goes, so that every match's end does not
    // count one more use that nothing ever returns.
    engine::SheetsInUse sheets{"end_game.plist", "market.plist", sheets::kGameItems};

    bool build(std::pair<int, int> score, const std::vector<model::round_result>& results,
               const std::vector<model::user_gen_info>& players, unsigned long bet);
    void addTitle(engine::Node* panel);
    void addPlayers(engine::Node* panel, const std::vector<model::user_gen_info>& players);
    void addScore(engine::Node* panel, std::pair<int, int> score);
    void addLowerPanel(engine::Node* panel, const std::vector<model::round_result>& results,
                       unsigned long bet);
    engine::Button* addButton(engine::Node* panel, const char* picture, const char* title, int tag,
                              const engine::Vec2& anchor, float fx);
    engine::Button* addReviewButton(engine::Node* panel);

    void showExperience(const model::experience_step& step);
    void runSequence();
    void releaseButtons();
    engine::Rect unlockStrip() const;

    // The player's profile before this match: the level the unlocks are
    // measured from.
    model::user_info profileBefore;
    bool won = false;
    // What the match earned, granted when the screen is created.
    model::match_payout payout;
    int gainedExperience = 0;
    bool unlocksShown = false;

    engine::Sprite* panel = nullptr;
    info_bar::LevelBar* levelBar = nullptr;
    info_bar::IGPlayerBar* userBar = nullptr;
    EGComponent* experienceTile = nullptr;
    engine::Button* menuButton = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* reviewButton = nullptr;
};
