#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/hint_service.h"
#include "match/game_state.h"
#include "match/match_recorder.h"
#include "match/match_rules.h"
#include "match/match_state.h"
#include "model/pref_data.h"
#include "model/round_result.h"
#include "model/starting_items.h"
#include "model/stat_data.h"
#include "model/user_gen_info.h"
#include "model/user_info.h"
#include "platform/engine/sheets_in_use.h"
#include "rules/ai_agent.h"
#include "rules/mover.h"
#include "table/board_container.h"
#include "table/owner_id.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Node;
class Scene;
class Sprite;
}  // namespace engine
namespace info_bar {
class IGPlayerBar;
}
class Checker3D;
class Dice3D;
class HintPanel;

// The match: one layer that owns the table, the dice, the doubling cube,
// the computer opponent and every counter of the match, and drives it from
// the first opening roll to the end screen through a small state machine.
//
// Nothing advances by a frame update: dice call back when they land, the
// computer's move plays back as calls separated by delays, and every other
// step is a reaction to a touch, the back key or an advertisement callback.
//
// The work is split over files that call one another one way only, from
// the top down:
// - creation and the wiring of keys, touches and advertisements
//   (game_scene_start.cpp), the one dispatcher of buttons and the back key
//   (game_scene_buttons.cpp), the player's touches on the table
//   (game_scene_touches.cpp);
// - what the player does (game_scene_actions.cpp) and a restored match
//   going on (game_scene_resume.cpp), each through the match's transitions;
// - the state machine (game_scene_flow.cpp), the one place that enters a
//   state and runs its entry actions;
// - the table's building (game_scene_layout.cpp) and the parts the state
//   machine drives, which report back through callbacks and never enter a
//   state: the computer's turn (game_scene_rival.cpp), the player's turn on
//   the table (game_scene_turns.cpp), the cube (game_scene_cube.cpp), the
//   end of rounds and matches (game_scene_round_end.cpp);
// - what each state shows (game_scene_controls.cpp), the coach's hints
//   (game_scene_hints.cpp), the saved match (game_scene_saving.cpp), short
//   texts over the table (game_scene_messages.cpp), the places
//   (game_scene_places.cpp), and the scene object itself (game_scene.cpp).
// What changes in the match is decided by match_transitions, what each
// state shows by match_controls, and the rules by match_rules.
class GameScene : public TarnBaseLayer {
  public:
    // Button tags the match reacts to.
    enum TAG {
        TAG_CANCEL_QUIT = 14,
        TAG_PLAY_AGAIN = 16,
        TAG_OPEN_QUIT = 17,
        TAG_SOUND_ON = 18,
        TAG_SOUND_OFF = 19,
        TAG_MUSIC_ON = 20,
        TAG_MUSIC_OFF = 21,
        TAG_PANEL_CLOSED = 22,
        TAG_PANEL_OPEN = 23,
        TAG_LEAVE = 24,
        kTagContinue = 26,
        TAG_DOUBLE = 28,
        TAG_ACCEPT = 29,
        TAG_REJECT = 30,
    };

    // showAvailableMoves(): every target of every legal move.
    static constexpr unsigned kAllTargets = 100;
    // Action tag of every glide the match runs on a node.
    static constexpr int kMoveActionTag = 123456;
    static constexpr const char* CHECKPOINT = "85863061";
    // Camera flags: the table and the popups drawn over it.
    static constexpr unsigned short kTableCameraMask = 2;
    static constexpr unsigned short kPopupCameraMask = 4;
    // Local z-order of every popup over the table.
    static constexpr int kPopupZOrder = 10;
    // The round table's name while it is open.
    static constexpr const char* kRoundTable = "roundTable";

    static engine::Scene* createScene();
    static GameScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // --- the state machine (game_scene_flow.cpp) --------------------------
    // Stores the state, then runs its entry actions; an unknown value is
    // stored and nothing else happens.
    void changeState(GAME_STATE state);
    // Starts a new round on the position the saved layout holds.
    void startNewTurn();

    // --- what each state shows (game_scene_controls.cpp) ------------------
    void adjustButtonsAndDiceForState(GAME_STATE state);

    // --- buttons and panels (game_scene_buttons.cpp) ----------------------
    void buttonPressed(engine::Node* button);
    // As the back key does.
    void backPressed();

    // --- the player's actions (game_scene_actions.cpp) ---------------------
    void undoMove();

    // --- turns (game_scene_turns.cpp) -------------------------------------
    // Tumbles the side's pair to the two faces, decided before they land.
    void rollDice(OWNER_ID side, int first, int second, std::function<void(int, int)> onRolled);
    // Shows what the player can play of his dice left and saves the turn as
    // it stands.
    void moveMade();
    bool isMoveAvailable(Checker3D* checker, unsigned target) const;
    // ALL_TARGETS, or the targets of a checker standing on the place.
    void showAvailableMoves(unsigned place);
    void hideAvailableMoves();
    void showAvailableCheckers();
    void hideAvailableCheckers();
    void updatePoints();
    void updateDice(OWNER_ID side);
    int getBoardPoint(OWNER_ID side) const;

    // --- the computer's turn (game_scene_rival.cpp) ------------------------
    // Plays the computer's chosen move back step by step, then `done`.
    void aiMoveMade(std::function<void()> done);

    // --- the saved match (game_scene_saving.cpp) --------------------------
    void saveBoard();
    void saveDiceAndStates();
    // The position and the counters, landing together.
    void saveMatch();
    void saveResults();
    void setValues();
    void placeCheckers();
    // Closes the saved match and writes the documents of a new one.
    static void setDefaults();
    void setBoardToInitialState();

    // --- the table (game_scene_layout.cpp) --------------------------------
    void drawCheckers();
    void placePoints();
    void placeDice();
    void placeButtons();
    void placePlayers();
    void drawPointLayout(table::board_container::stack& stack, int place);

    // --- what the match shows, for its observers (the demo player, tests) --
    GAME_STATE getActiveState() const { return match.activeState; }
    const std::vector<BackgammonMove>& getLegalMoves() const { return legalMoves; }
    const std::vector<int>& getPlayableDice() const { return match.playableDice; }
    std::vector<int> getDice() const { return match.roll(); }
    const std::vector<BackgammonMove::Step>& getRivalMove() const { return match.rivalSteps; }
    const table::board_container& getTable() const { return table; }
    const std::vector<Checker3D*>& getUserCheckers() const { return userCheckers; }
    const std::vector<Checker3D*>& getRivalCheckers() const { return rivalCheckers; }
    const std::vector<engine::Sprite*>& getPointHighlights() const { return pointHighlights; }
    const std::vector<Dice3D*>& getDiceNodes() const { return diceNodes; }
    engine::Button* getRollButton() const { return rollButton; }
    engine::Button* getRerollButton() const { return rerollButton; }
    engine::Button* getDoubleButton() const { return doubleButton; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    engine::Button* getUndoButton() const { return undoButton; }
    int getUserScore() const { return match.overallScore1; }
    int getRivalScore() const { return match.overallScore2; }
    int getDoublingDiceFace() const { return match.doublingDiceFace; }
    int getLastDoubledPlayer() const { return match.lastDoubledPlayer; }
    bool isDoublingAllowed() const { return match.doublingAllowed; }
    int getNumberOfRerolls() const { return match.numberOfRerolls; }
    int getFinishPoint() const { return match.settings.finish_point; }
    const model::user_gen_info& getRivalProfile() const { return match.rivalProfile; }
    const std::vector<model::round_result>& getRoundResults() const { return roundResults; }
    // The user's rolled pips and doubles in the round so far.
    int getUserRolledPips() const { return match.playerDiceAndDoubles1; }
    int getUserRolledDoubles() const { return match.playerDiceAndDoubles2; }
    AIAgent& getAgent() { return agent; }
    HintPanel* getHintPanel() const { return hintPanel; }

  protected:
    GameScene();
    ~GameScene() override;

  private:
    // The match's own sheets, given back when it goes: a player who leaves
    // the table does not keep them.
    engine::SheetsInUse sheets{"game_dialog_box.plist", "in_game.plist"};

    // --- creation (game_scene_start.cpp) ----------------------------------
    void installBackKey();
    // The checkers' and the table buttons' touches start the player's
    // actions.
    void wireUserCheckers();
    void wireTableButtons();
    void installAdCallbacks();
    void resetAdCallbacks();
    void takeStake();
    // False when the table's meshes cannot be had: the match cannot be shown.
    bool buildTable();

    // --- the player's actions (game_scene_actions.cpp) ---------------------
    void rollPressed();
    void confirmPressed();
    void reroll();
    void offerUserDouble();
    // The computer's answer to the player's double, and the player's to the
    // computer's.
    void rivalAnswered(bool accepted);
    void userAnswered(bool accepted);
    void continueAfterRound();
    void leaveMatch();
    void playAgain();

    // --- a restored match (game_scene_resume.cpp) --------------------------
    // Goes on from the state a restored match was saved in, as it stood.
    void resumeMatch();

    // --- the state machine (game_scene_flow.cpp) ---------------------------
    void enterRivalTurn();
    void enterUserTurn();
    // A side that cannot move hands the turn on as `next` (from
    // turn_begun) says, with the message of the pass; when neither side
    // can, the round starts again on the starting position.
    void passTurn(const MatchState& next, const std::string& passMessage);
    // The player's move goes on from `next`, which a transition returned
    // (his roll, a step, an undo): his moves are shown, or the round ends
    // when he bore off his last checker.
    void userMoveChanged(const MatchState& next);
    // The player's decided dice tumble, and then count as his roll.
    void rollUserDice();
    // The computer's move has been played back.
    void rivalMoveDone();
    // The opening dice in `dice` tumble, and the roll is resolved 2 s later.
    void playOpeningRoll();
    void resolveOpeningRoll(int userDie, int rivalDie);

    // --- what each state shows (game_scene_controls.cpp) -------------------
    void placeFirstDice(float userX, float rivalX);
    void layOutMoveButtons();

    // --- buttons (game_scene_buttons.cpp) ---------------------------------
    void openQuitPopup();
    void switchSound(bool on);
    void switchMusic(bool on);
    void slideOptionsPanel(bool open);

    // --- turns (game_scene_turns.cpp) -------------------------------------
    // The player's dice in `dice` tumble, then `onRolled` with their faces.
    void showUserRoll(std::function<void(int, int)> onRolled);
    static void playMoveSound();

    // --- the computer's turn (game_scene_rival.cpp) ------------------------
    // The computer rolls and chooses its move at once; both are saved
    // before its dice tumble, so a restart replays the same turn. `done`
    // once the move has been played back.
    void rollForRival(std::function<void()> done);
    std::vector<BackgammonMove::Step> chooseRivalMove();
    // Whether match.rivalSteps is one of the computer's legal moves for its dice.
    bool isRivalMoveLegal();
    void showRivalRoll(std::function<void()> done);
    void playRivalStep(const BackgammonMove::Step& step);

    // --- touches (game_scene_touches.cpp) ----------------------------------
    void onCheckerTapped(Checker3D* checker);
    void onCheckerDragStarted(Checker3D* checker);
    void onCheckerDropped(Checker3D* checker);
    // The step the chain of strategies picks for the checker, among the
    // first steps of the legal moves.
    void playScriptedStep(Checker3D* checker);
    // A tap that no checker took: on a point, it picks the point's top
    // checker.
    void onTableTapped(const engine::Vec2& at);
    void installTableTouches();
    // The checker glides back and shakes: the touch plays nothing.
    void refuse(Checker3D* checker);
    // Plays one step of the user's; the sounds follow what happened.
    void playUserStep(Checker3D* checker, unsigned target);
    void putBack(Checker3D* checker);

    // --- the cube (game_scene_cube.cpp) -----------------------------------
    void offerRivalDouble();
    // Builds the computer's offer once, unseen, so that its texts are laid
    // out before the first offer rather than in the frame that shows it.
    void prepareRivalOffer();
    // The player's offer of the cube face, waiting for the computer's
    // answer; none when it cannot be shown.
    engine::Node* showWaitForAnswer(int face);
    void moveCubeToOwner(float seconds);
    void centreCube();

    // --- round end (game_scene_round_end.cpp) -----------------------------
    // The round ends as `how`: scored, recorded and saved; the match then
    // waits on the round table (ROUND_OVER).
    void scoreRound(match_rules::round_end how);
    void openRoundTable();
    void openEndScreen();
    std::vector<model::user_gen_info> barProfiles() const;
    void updateScoreBar();

    // --- saving (game_scene_saving.cpp) -----------------------------------
    // Takes every checker off the table, leaving the nodes where they stand.
    void emptyTable();

    // --- the coach's hints (game_scene_hints.cpp) --------------------------
    void addHintPanel();
    // Offers the question the player may ask in the state shown, if any.
    void offerHint(GAME_STATE shown);
    void offerTakeHint();
    // The player's question on the table as it stands, at the match's score.
    analysis::HintQuestion hintQuestion() const;

    // --- messages over the table (game_scene_messages.cpp) ------------------
    // The text of the key over the middle of the board for a moment.
    void showMessage(const std::string& key);
    // Why the round ended, above the round table.
    void showRoundEndCaption();
    void hideRoundEndCaption();
    void addMatchLength();

    // --- layout (game_scene_layout.cpp) -----------------------------------
    engine::Vec2 boardFraction(float fx, float fy) const;
    engine::Button* makeTableButton(const std::string& picture, const std::string& titleKey,
                                    float titleX, bool scaleByHeight, float x);
    engine::Vec3 cubePosition(bool centred) const;
    // A place's column, from its edge of the board to the middle, where
    // its checkers stand and a touch aims at it.
    engine::Rect placeArea(unsigned place) const;
    // Where a dropped checker lands on the place: its column or its
    // target highlight.
    bool isInDropArea(unsigned place, const engine::Vec2& at) const;
    void addScoreAndBetBars();
    void addOptionsPanel();

    static Checker3D* asChecker(table::checker_handle* handle);
    // Removes a popup once the touch that closes it has been handled; its
    // name changes at once so that a second close in the same frame finds
    // nothing.
    static void dismissPopup(engine::Node* popup);

    // Records, loaded on construction.
    model::pref_data prefs;
    model::stat_data stats;
    model::user_info userInfo;
    std::vector<model::round_result> roundResults;

    AIAgent agent;
    int rivalLevel = 0;
    table::board_container table;
    Mover mover;

    // The match as it was last saved, with the counters, the dice and the
    // cube as they stand; the table moves the position during a turn and
    // gives it back at each save.
    MatchState match;
    // Every roll, play and cube action, written with the saved match.
    MatchRecorder recorder;

    // buttonPressed, for the popups and panels that report their buttons.
    std::function<void(engine::Button*)> onButton;

    bool rewardedAdReady = false;

    int animSpeed = 1;
    int diceSkin = model::kStartingDie;
    int checkerSkin = model::kStartingChecker;
    bool mirrored = true;

    std::vector<BackgammonMove> legalMoves;
    // The player's steps of a restored turn, given to the table once the
    // checkers stand.
    std::vector<table::user_move> restoredSteps;
    std::vector<Dice3D*> diceNodes;

    engine::Sprite* boardSprite = nullptr;
    engine::Rect boardRect;
    std::vector<Checker3D*> userCheckers;
    std::vector<Checker3D*> rivalCheckers;
    std::vector<engine::Vec2> pointAnchors;
    std::vector<engine::Sprite*> pointHighlights;
    info_bar::IGPlayerBar* userBar = nullptr;
    info_bar::IGPlayerBar* rivalBar = nullptr;
    engine::Button* rollButton = nullptr;
    engine::Button* rerollButton = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* undoButton = nullptr;
    // None where the coach gives no hints.
    HintPanel* hintPanel = nullptr;
};
