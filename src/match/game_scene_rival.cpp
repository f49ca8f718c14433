// The computer's turn: its roll and its choice, decided together and kept
// before its dice tumble, and its move played back step by step.

#include <algorithm>
#include <utility>

#include "match/game_scene.h"
#include "match/match_transitions.h"
#include "pieces/checker_3d.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/services/random.h"
#include "services/sound_player.h"
#include "widgets/constants.h"

namespace {

// The pause between two steps as a multiple of the glide time. Being just over 1, it lets a
// checker land before the next one leaves: a glide of 0.4 s gives steps 0.42 s apart.
constexpr float kRivalStepSpacing = 1.05f;
constexpr float kRivalMoveEndDelay = 0.3f;

}  // namespace

// turn_rolled has to come first, since chooseRivalMove reads the roll from the match. Saving comes
// after both and before the animation, so a match resumed meanwhile shows this same roll and move
// instead of drawing new ones.
void GameScene::rollForRival(std::function<void()> done) {
    adjustButtonsAndDiceForState(RIVAL_TURN);
    const int first = engine::random(1, 6);
    const int second = engine::random(1, 6);
    match = match_transitions::turn_rolled(match, OWNER_RIVAL, first, second);
    match.rivalSteps = chooseRivalMove();
    saveMatch();
    showRivalRoll(std::move(done));
}

// Decides nothing itself: it shows the dice and steps already in the match, which is why
// resumeMatch can enter here with a saved roll.
void GameScene::showRivalRoll(std::function<void()> done) {
    SoundPlayer::playSoundEffect(SOUND_THROW_DICE, 0.5f, false, 1.0f);
    // The roll is known already; the landing only starts the playback.
    rollDice(OWNER_RIVAL, match.dice[0], match.dice[1],
             [this, done = std::move(done)](int, int) { aiMoveMade(done); });
}

// Chooses from the table as it stands, so it must run before any step is played. An empty result
// means that the computer passes.
std::vector<BackgammonMove::Step> GameScene::chooseRivalMove() {
    const std::vector<BackgammonMove> moves = agent.rollDiceOver(match.roll(), table);
    BackgammonMove chosen;
    if (!moves.empty()) {
        const auto board = table.get_board_map();
        const auto hits = table.get_hit_map();
        const auto collected = table.get_collect_map();
        switch (rivalLevel) {
            case 0:
            case 1:
                // Levels 0 and 1 share this call and differ only in the threshold, 0.03 against
                // 0.015; level 2 uses a call without one.
                chosen = agent.getActionThresholdedRandomSecondBestConsideringIncludedRules(
                    moves, board, hits, collected, match.roll(), OWNER_RIVAL,
                    rivalLevel == 0 ? 0.03f : 0.015f);
                break;
            case 2:
                chosen = agent.getActionConsideringIncludedRules(moves, board, hits, collected,
                                                                 match.roll(), OWNER_RIVAL);
                break;
            default:
                break;
        }
    }
    return chosen.steps;
}

// Generates the moves for the roll again and looks for one whose steps equal the saved ones
// exactly, order included. With no move available only an empty list fits. The table must still
// stand as it did before the move.
bool GameScene::isRivalMoveLegal() {
    const std::vector<BackgammonMove> moves = agent.rollDiceOver(match.roll(), table);
    if (moves.empty()) return match.rivalSteps.empty();
    return std::any_of(moves.begin(), moves.end(), [this](const BackgammonMove& move) {
        return move.steps == match.rivalSteps;
    });
}

// Queues the steps as one timed sequence and returns at once; done runs when the sequence ends.
// With no steps the message is shown and only the closing delay is played, so the turn still
// passes on.
void GameScene::aiMoveMade(std::function<void()> done) {
    if (match.rivalSteps.empty()) showMessage("MSG_RIVAL_NO_MOVE");
    std::vector<engine::FiniteTimeAction*> playback;
    const float spacing = constants::get_anim_time(animSpeed) * kRivalStepSpacing;
    for (const BackgammonMove::Step& step : match.rivalSteps) {
        // The step is captured by value, as the loop's reference is gone by the time the call
        // runs.
        playback.push_back(engine::CallFunc::create([this, step] { playRivalStep(step); }));
        playback.push_back(engine::DelayTime::create(spacing));
    }
    playback.push_back(engine::DelayTime::create(kRivalMoveEndDelay));
    // The roll and steps are read from the match only now, so they must stay untouched during the
    // playback. They are recorded before done runs, because done may move the match on.
    playback.push_back(engine::CallFunc::create([this, done = std::move(done)] {
        recorder.computer_played(match.roll(), match.rivalSteps);
        if (done) done();
    }));
    runAction(engine::Sequence::create(playback));
}

// Plays one step: step[0] is the place left, step[1] the place reached, and step[3] tells of a
// hit. A source outside the table or an empty one is passed over without a sound.
void GameScene::playRivalStep(const BackgammonMove::Step& step) {
    if (step[0] < 0 || step[0] >= static_cast<int>(table::board_container::kStackCount)) return;
    const auto& source = table.stacks[static_cast<std::size_t>(step[0])];
    Checker3D* checker = source.empty() ? nullptr : asChecker(source.back());
    if (!checker) return;
    // The table returns the dice still playable, and the next step starts from them. No glide is
    // started here; drawPointLayout does that when the table reports a changed stack.
    match.playableDice = table.move(checker, static_cast<unsigned>(step[1]), match.playableDice);
    playMoveSound();
    if (step[3] == BackgammonMove::HIT) SoundPlayer::playSoundEffect(SOUND_HIT, 0.5f, false, 1.0f);
    updatePoints();
}
