/*
 * Drives saved_match through stored documents: a test saves a match, may damage one of its three
 * documents (board layout, counters, round results), calls restore and checks the plan, the faults
 * and the values that come back. The fixture supplies two rooms and one sound match in mid-move,
 * and its helpers write that match or edit its counters as JSON. The expected outcomes form three
 * grades: a lost score gives a new match, a broken round restarts with the score kept, and damage
 * to lesser details is replaced while play resumes. The two tables of damage save the sound match
 * again for each case, so no case inherits the damage of the one before.
 */
#include "match/saved/saved_match_documents.h"

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

#include "match/saved/open_match.h"
#include "model/model_fixture.h"
#include "model/storage/json_document.h"

namespace {

using model_testing::ModelTest;
using saved_match::board_layout;
using saved_match::dice_and_states;
using saved_match::resume_plan;

// The profile has to pass the reader's own checks, because sound matches are expected to come back
// with no faults at all, and a badge of 9, for example, already counts as one.
const model::user_gen_info kRival{37, 3, "avatars/7.png", "Agent_12"};
// The match length handed to restore. The sound match stands at 2 : 1, below this length; a score
// of 5 in the middle of a move would already cost the whole match.
constexpr int kFinishPoint = 5;

// Room 1 has a factor other than 1.0 so that a room that was found can be told from the fallback,
// which is also 1.0.
const char* const kRooms = R"([
    {"id": 0, "multiplier": 1.0, "req_level": 1},
    {"id": 1, "multiplier": 1.5, "req_level": 5}
])";

class SavedMatchDocuments : public ModelTest {
  protected:
    // The asset is written in the constructor, after the ModelTest base is built and before the
    // test body runs, so rooms() can read it from the first line of a test.
    SavedMatchDocuments() { write_asset("rooms.json", kRooms); }

    static std::vector<model::room_data> rooms() { return model::room_data::get_rooms(); }

    // A match in the middle of the user's move: 2 : 1, the cube at 2 on the
    // user's side, after a roll of 3 and 5.
    static dice_and_states moving() {
        // Starting from a new match fills the members not set below, such as doubles2 and
        // turnScore2, with the values a fresh save would have.
        dice_and_states values = dice_and_states::new_match(kRival);
        values.activeState = saved_match::kStateUserMoving;
        // The face is the power of two shown on the cube: 0 is a cube at 1, 1 is a cube at 2 and 6
        // is a cube at 64. A raised cube needs a side as lastDoubledPlayer, here 0 for the user; 2
        // means nobody has doubled.
        values.doublingDiceFace = 1;
        values.lastDoubledPlayer = 0;
        values.dice = {5, 3};
        // The dice left must come from the roll, but their order is free: 3 and 5 are accepted
        // after a roll stored as 5 and 3.
        values.playableDice = {3, 5};
        values.numberOfRerolls = 1;
        values.playerDiceAndDoubles1 = 41;
        values.playerDiceAndDoubles2 = 2;
        values.agentDiceAndDoubles1 = 36;
        values.agentDiceAndDoubles2 = 1;
        values.overallScore1 = 2;
        values.overallScore2 = 1;
        values.doubles1 = 1;
        values.diceTotals1 = 80;
        values.diceTotals2 = 75;
        values.turnScore1 = 2;
        return values;
    }

    // A position after a few moves: a hit checker of each side, two borne off.
    static board_layout mid_round() {
        // Checkers are moved, never created, so both sides keep 15. Two user checkers leave place
        // 5, one for the tray at 26 and one for the hit track at 24; one rival checker leaves
        // place 0 for the rival's hit track at 25.
        board_layout layout = board_layout::starting_position();
        layout.places[5].pop_back();
        layout.places[5].pop_back();
        layout.places[26] = {0};
        layout.places[24] = {0};
        layout.places[0].pop_back();
        layout.places[25] = {1};
        return layout;
    }

    // Each entry is the result, the cube face and the room factor. The two rounds differ in
    // winner, size and cube face, so an exchange of entries on the way through the document would
    // show.
    static std::vector<model::round_result> two_rounds() {
        return {{USER_WON_GAMMON, 0, 1.5f}, {RIVAL_WON_SINGLE, 1, 1.5f}};
    }

    // Saves the mid-round match, then lets edit change one document.
    static void save_sound_match() {
        // All three documents are replaced together, which also wipes out whatever damage an
        // earlier case left in any of them.
        saved_match::save_board_layout(mid_round());
        saved_match::save_dice_and_states(moving());
        saved_match::save_round_results(two_rounds());
    }

    // Rewrites the stored counters after edit has changed their JSON.
    static void edit_dice_states(const std::function<void(rapidjson::Document&)>& edit) {
        // The counters are stored as plain text, hence the false here and in the write below.
        // Parsing also checks that the root is an object, which the edits rely on when they index
        // by key.
        auto document =
            model::json::parse(FileOperation::readFromFile(saved_match::kDiceStatesDocument, false),
                               rapidjson::kObjectType);
        // ASSERT leaves only this helper, not the test that called it. If the stored counters
        // could not be parsed, the test would go on with the unedited document, with the failure
        // already recorded.
        ASSERT_TRUE(document.has_value());
        edit(*document);
        model::json::write_document(saved_match::kDiceStatesDocument, *document, false);
    }
};

// Compares the counters member by member with EXPECT, so one run reports every difference. It does
// not look at userSteps, rivalSteps or the position; tests that depend on those compare them
// separately.
void expect_same(const dice_and_states& a, const dice_and_states& b) {
    EXPECT_EQ(a.doublingDiceFace, b.doublingDiceFace);
    EXPECT_EQ(a.dice, b.dice);
    EXPECT_EQ(a.activeState, b.activeState);
    EXPECT_EQ(a.lastDoubledPlayer, b.lastDoubledPlayer);
    EXPECT_EQ(a.numberOfRerolls, b.numberOfRerolls);
    EXPECT_EQ(a.playerDiceAndDoubles1, b.playerDiceAndDoubles1);
    EXPECT_EQ(a.playerDiceAndDoubles2, b.playerDiceAndDoubles2);
    EXPECT_EQ(a.agentDiceAndDoubles1, b.agentDiceAndDoubles1);
    EXPECT_EQ(a.agentDiceAndDoubles2, b.agentDiceAndDoubles2);
    EXPECT_EQ(a.overallScore1, b.overallScore1);
    EXPECT_EQ(a.overallScore2, b.overallScore2);
    EXPECT_EQ(a.doubles1, b.doubles1);
    EXPECT_EQ(a.doubles2, b.doubles2);
    EXPECT_EQ(a.diceTotals1, b.diceTotals1);
    EXPECT_EQ(a.diceTotals2, b.diceTotals2);
    EXPECT_EQ(a.turnScore1, b.turnScore1);
    EXPECT_EQ(a.turnScore2, b.turnScore2);
    EXPECT_EQ(a.rivalProfile.level, b.rivalProfile.level);
    EXPECT_EQ(a.rivalProfile.badge, b.rivalProfile.badge);
    EXPECT_EQ(a.rivalProfile.avatar, b.rivalProfile.avatar);
    EXPECT_EQ(a.rivalProfile.name, b.rivalProfile.name);
    EXPECT_EQ(a.playableDice, b.playableDice);
}

TEST_F(SavedMatchDocuments, NewMatchDocumentsHoldTheStartingPositionAndFreshCounters) {
    saved_match::save_new_match(kRival);

    // The layout is the one document of the three stored scrambled. The counters and the rounds
    // below are read with false, as plain text.
    expect_scrambled(saved_match::kBoardLayoutDocument);
    const auto layout =
        model::json::parse(stored_text(saved_match::kBoardLayoutDocument), rapidjson::kArrayType);
    ASSERT_TRUE(layout.has_value());
    // The size is asserted before any indexing, since the checks below reach as far as place 23.
    // The 28 places are 24 points, a hit track for each side (24 and 25) and a tray for each side
    // (26 and 27).
    ASSERT_EQ(layout->Size(), 28u);
    int user = 0;
    int rival = 0;
    int empty = 0;
    for (const rapidjson::Value& stack : layout->GetArray()) {
        // The start uses eight points, 0, 5, 7, 11, 12, 16, 18 and 23, which leaves 28 - 8 = 20
        // stacks empty. An owner of 0 counts for the user and any other number for the rival.
        empty += stack.Empty() ? 1 : 0;
        for (const rapidjson::Value& owner : stack.GetArray()) {
            (owner.GetInt() == 0 ? user : rival) += 1;
        }
    }
    EXPECT_EQ(user, 15);
    EXPECT_EQ(rival, 15);
    EXPECT_EQ(empty, 20);
    EXPECT_EQ((*layout)[0].Size(), 2u);
    EXPECT_EQ((*layout)[0][0].GetInt(), 1);
    EXPECT_EQ((*layout)[5].Size(), 5u);
    EXPECT_EQ((*layout)[5][0].GetInt(), 0);
    EXPECT_EQ((*layout)[23].Size(), 2u);
    EXPECT_EQ((*layout)[23][0].GetInt(), 0);

    const auto dice = model::json::parse(stored_text(saved_match::kDiceStatesDocument, false),
                                         rapidjson::kObjectType);
    ASSERT_TRUE(dice.has_value());
    // RapidJSON keeps members in document order, so comparing vectors pins the order of the keys
    // as well as their names. userSteps and rivalSteps are absent, because a list without steps is
    // not written.
    std::vector<std::string> keys;
    for (const auto& member : dice->GetObject()) {
        keys.emplace_back(member.name.GetString());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"doublingDiceFace",
                                              "dice1",
                                              "dice2",
                                              "activeState",
                                              "lastDoubledPlayer",
                                              "numberOfRerolls",
                                              "playerDiceAndDoubles1",
                                              "playerDiceAndDoubles2",
                                              "agentDiceAndDoubles1",
                                              "agentDiceAndDoubles2",
                                              "overallScore1",
                                              "overallScore2",
                                              "doubles1",
                                              "doubles2",
                                              "diceTotals1",
                                              "diceTotals2",
                                              "turnScore1",
                                              "turnScore2",
                                              "ugi",
                                              "playableDice"}));
    EXPECT_EQ((*dice)["activeState"].GetInt(), 4);
    // 2 is neither side: nobody has doubled yet.
    EXPECT_EQ((*dice)["lastDoubledPlayer"].GetInt(), 2);
    // A fresh match stores a face of 1 for both dice although none can be played. Zero would not
    // do as a blank, since a die of 0 is treated as damage when the match is read.
    EXPECT_EQ((*dice)["dice1"].GetInt(), 1);
    EXPECT_EQ((*dice)["dice2"].GetInt(), 1);
    EXPECT_TRUE((*dice)["playableDice"].Empty());
    std::vector<std::string> rival_keys;
    for (const auto& member : (*dice)["ugi"].GetObject()) {
        rival_keys.emplace_back(member.name.GetString());
    }
    EXPECT_EQ(rival_keys, (std::vector<std::string>{"level", "badge", "name", "avatar"}));

    // Compares the exact text, so the indent of four spaces and the presence of an empty list,
    // rather than a missing member, are part of what is checked.
    EXPECT_EQ(stored_text(saved_match::kRoundResultsDocument, false),
              "{\n    \"round_results\": []\n}");

    // The same documents are read back through restore, which shows that a match saved before its
    // first move is itself sound and resumes without faults.
    const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
    EXPECT_EQ(restored.plan, resume_plan::resume);
    EXPECT_TRUE(restored.faults.empty());
    EXPECT_EQ(restored.values.position, board_layout::starting_position());
    expect_same(restored.values, dice_and_states::new_match(kRival));
    EXPECT_TRUE(restored.rounds.empty());
}

TEST_F(SavedMatchDocuments, MatchInTheMiddleOfAMoveResumesAsSaved) {
    save_sound_match();
    const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
    EXPECT_EQ(restored.plan, resume_plan::resume);
    // The streamed message is evaluated only when the expectation fails, and then the list has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(restored.faults.empty()) << restored.faults.front();
    EXPECT_EQ(restored.values.position, mid_round());
    expect_same(restored.values, moving());
    ASSERT_EQ(restored.rounds.size(), 2u);
    EXPECT_EQ(restored.rounds[1].state, RIVAL_WON_SINGLE);
    EXPECT_EQ(restored.rounds[1].doubling_factor, 1);
    // 1.5 has an exact binary form, so the factor survives the trip through JSON text and can be
    // compared with EXPECT_EQ instead of a tolerance.
    EXPECT_EQ(restored.rounds[1].room_factor, 1.5f);

    // The single readers work without the match length or the rooms and return a value only for a
    // document with no fault, so all three must succeed for the sound match.
    ASSERT_TRUE(saved_match::read_board_layout().has_value());
    ASSERT_TRUE(saved_match::read_dice_and_states().has_value());
    ASSERT_TRUE(saved_match::read_round_results().has_value());
    EXPECT_EQ(saved_match::read_round_results()->size(), 2u);
}

// The states saved in the middle of a turn keep the steps played and the
// computer's roll with its move; documents written before either list
// existed read them as empty.
TEST_F(SavedMatchDocuments, TurnsInProgressKeepTheirSteps) {
    dice_and_states played = moving();
    played.playableDice = {5};
    // The last number of a step is its die. The second step spends the 3, which leaves 5 of the
    // roll 5 and 3 in playableDice. The first step carries -1, which is no die face, and must
    // still be accepted.
    played.userSteps = {{25, 24, -1}, {21, 24, 3}};
    dice_and_states rival = moving();
    rival.activeState = saved_match::kStateRivalTurn;
    rival.dice = {4, 4};
    // A double is played four times, so four equal dice may be left although only two were rolled.
    // The steps of the computer go 0 to 4 and 4 to 8, each by one 4.
    rival.playableDice = {4, 4, 4, 4};
    rival.rivalSteps = {{0, 4, 10, 2}, {4, 8, 10, 1}};
    dice_and_states offer = moving();
    offer.activeState = saved_match::kStateRivalTurn;
    // The same state without dice left and without rivalSteps: a turn of the computer must also
    // resume when it holds no move yet.
    offer.playableDice.clear();
    dice_and_states opening = moving();
    opening.activeState = saved_match::kStateOpeningRoll;
    // Equal dice are accepted in the opening roll too, with nothing left to play.
    opening.dice = {3, 3};
    opening.playableDice.clear();
    for (const dice_and_states& values : {played, rival, offer, opening}) {
        saved_match::save_board_layout(mid_round());
        saved_match::save_dice_and_states(values);
        saved_match::save_round_results(two_rounds());
        const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
        EXPECT_EQ(restored.plan, resume_plan::resume) << values.activeState;
        EXPECT_TRUE(restored.faults.empty()) << values.activeState;
        // expect_same passes over the step lists, hence the two comparisons after it.
        expect_same(restored.values, values);
        EXPECT_EQ(restored.values.userSteps, values.userSteps);
        EXPECT_EQ(restored.values.rivalSteps, values.rivalSteps);
    }
    // The text is that of opening, the last value in the loop, which has no steps. It also shows
    // that a save replaces the document: the lists written for played and rival are gone.
    const std::string text = stored_text(saved_match::kDiceStatesDocument, false);
    EXPECT_EQ(text.find("userSteps"), std::string::npos) << "no list without steps";
    EXPECT_EQ(text.find("rivalSteps"), std::string::npos);
}

// Each change is made to a fresh starting position, and is_sound is asked directly, without
// storing or reading anything.
TEST_F(SavedMatchDocuments, LayoutSoundnessTakesCountsPlacesAndSides) {
    EXPECT_TRUE(board_layout::starting_position().is_sound());
    EXPECT_TRUE(mid_round().is_sound());

    const std::vector<std::pair<const char*, std::function<void(board_layout&)>>> unsound = {
        {"a sixteenth user checker", [](board_layout& l) { l.places[3] = {0}; }},
        {"a fourteenth rival checker", [](board_layout& l) { l.places[11].pop_back(); }},
        {"a point held by both sides",
         [](board_layout& l) {
             l.places[5].back() = 1;
             l.places[0].pop_back();
         }},
        {"a rival checker on the user's hit track",
         [](board_layout& l) {
             // The checker is taken from place 0 first, so the rival still has 15 and only the
             // wrong side on place 24 can make the layout unsound.
             l.places[0].pop_back();
             l.places[24] = {1};
         }},
        {"a user checker in the rival's tray",
         [](board_layout& l) {
             // As above, the user keeps 15 checkers, so the count cannot give the fault away; it
             // has to come from the owner found at place 27.
             l.places[5].pop_back();
             l.places[27] = {0};
         }},
        {"an owner that is no side", [](board_layout& l) { l.places[5].back() = 2; }},
    };
    for (const auto& [what, change] : unsound) {
        board_layout layout = board_layout::starting_position();
        change(layout);
        EXPECT_FALSE(layout.is_sound()) << what;
    }
}

// One row of damage: which document is overwritten, with what text, and which plan restore must
// choose.
struct damaged_case {
    const char* what;
    const char* document;
    // The stored text, written as the document is stored (scrambled or not).
    const char* text;
    resume_plan plan;
};

// Damage to one document while the other two stay those of the sound match.
TEST_F(SavedMatchDocuments, DamagedDocumentsGiveAClearWayOn) {
    // Losing the counters loses the score, so the match starts anew even though the rounds are
    // sound. Losing the layout costs only the round: the score 2 : 1, both finished rounds and the
    // opponent stay.
    const char* layout = saved_match::kBoardLayoutDocument;
    const char* dice = saved_match::kDiceStatesDocument;
    // A parser that calls itself for every bracket would need 100000 nested calls and could run
    // out of stack; the document must be refused instead. The string has to outlive cases, which
    // keeps only its c_str() pointer.
    const std::string big_nesting(100000, '[');
    const std::vector<damaged_case> cases = {
        {"counters: not JSON", dice, "{\"activeState\": 0,", resume_plan::new_match},
        {"counters: an array", dice, "[]", resume_plan::new_match},
        {"counters: deep nesting", dice, big_nesting.c_str(), resume_plan::new_match},
        {"counters: empty object", dice, "{}", resume_plan::new_match},
        {"layout: not JSON", layout, "[[1, 1], [", resume_plan::restart_round},
        {"layout: an object", layout, "{}", resume_plan::restart_round},
        {"layout: 27 places", layout,
         "[[1,1],[],[],[],[],[0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],[],[],[],"
         "[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0]]",
         resume_plan::restart_round},
        {"layout: 29 places", layout,
         "[[1,1],[],[],[],[],[0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],[],[],[],"
         "[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[],[]]",
         resume_plan::restart_round},
        {"layout: a checker given as text", layout,
         "[[1,\"1\"],[],[],[],[],[0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],[],[],[],"
         "[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[]]",
         resume_plan::restart_round},
        {"layout: sixteen user checkers", layout,
         "[[1,1],[],[],[],[],[0,0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],[],[],[],"
         "[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[]]",
         resume_plan::restart_round},
    };
    for (const damaged_case& c : cases) {
        save_sound_match();
        // Comparing pointers is enough here, because the rows for the layout were filled from this
        // same variable. The result tells write_stored to scramble the text, so that the damage
        // lies in the JSON and not in the way it is stored.
        write_stored(c.document, c.text, c.document == layout);
        const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
        EXPECT_EQ(restored.plan, c.plan) << c.what;
        EXPECT_FALSE(restored.faults.empty()) << c.what;
        // Whatever was damaged, the caller gets a position it can play from.
        EXPECT_TRUE(restored.values.position.is_sound()) << c.what;
        if (c.plan == resume_plan::new_match) {
            // The stored rounds were sound, yet they belong to a match whose score is lost, so
            // they are dropped with it.
            EXPECT_TRUE(restored.rounds.empty()) << c.what;
            EXPECT_EQ(restored.values.overallScore1, 0) << c.what;
            EXPECT_FALSE(restored.values.rivalProfile.name.empty()) << c.what;
        } else {
            EXPECT_EQ(restored.values.overallScore1, 2) << c.what;
            EXPECT_EQ(restored.values.overallScore2, 1) << c.what;
            EXPECT_EQ(restored.rounds.size(), 2u) << c.what;
            EXPECT_EQ(restored.values.rivalProfile.name, kRival.name) << c.what;
        }
        EXPECT_EQ(restored.values.position, board_layout::starting_position()) << c.what;
    }
}

// One row of damage to the counters: edit changes the parsed JSON, and plan is the outcome
// expected from restore.
struct member_case {
    const char* what;
    std::function<void(rapidjson::Document&)> edit;
    resume_plan plan;
    // Whether the counters alone show the fault, without the match settings.
    bool unsound_alone = true;
};

// The key must already exist, since RapidJSON's operator[] asserts on a missing member. SetInt
// replaces whatever type the value had.
void set_int(rapidjson::Document& document, const char* key, int value) {
    document[key].SetInt(value);
}

// One member of the counters damaged while everything else is sound.
TEST_F(SavedMatchDocuments, DamagedCountersKeepWhatIsSound) {
    using R = resume_plan;
    // The rows follow the three grades. A fault in the overall score gives a new match; one in the
    // state, dice, cube, rerolls, pip counts or steps restarts the round; one in the opponent or
    // in the figures only shown lets play resume with a replacement.
    const std::vector<member_case> cases = {
        {"score as text", [](auto& d) { d["overallScore1"].SetString("2"); }, R::new_match},
        {"negative score", [](auto& d) { set_int(d, "overallScore2", -1); }, R::new_match},
        {"score missing", [](auto& d) { d.RemoveMember("overallScore1"); }, R::new_match},
        {"score at the match length", [](auto& d) { set_int(d, "overallScore1", kFinishPoint); },
         R::new_match, false},
        {"state above 12", [](auto& d) { set_int(d, "activeState", 13); }, R::restart_round},
        {"negative state", [](auto& d) { set_int(d, "activeState", -1); }, R::restart_round},
        {"a state never saved", [](auto& d) { set_int(d, "activeState", 12); }, R::restart_round},
        {"player's steps not a list",
         [](auto& d) { d.AddMember("userSteps", 4, d.GetAllocator()); }, R::restart_round},
        {"a step of the player's off the table",
         [](auto& d) {
             // The step is {5, 40, 3}. The die 3 was rolled, so the fault is the 40, beyond the
             // last place, 27.
             rapidjson::Value steps(rapidjson::kArrayType);
             rapidjson::Value step(rapidjson::kArrayType);
             step.PushBack(5, d.GetAllocator())
                 .PushBack(40, d.GetAllocator())
                 .PushBack(3, d.GetAllocator());
             // PushBack moves step into steps and leaves it null, and AddMember does the same with
             // steps. The memory comes from the document's own allocator, so it lives as long as
             // the document that is then written out.
             steps.PushBack(step, d.GetAllocator());
             d.AddMember("userSteps", steps, d.GetAllocator());
         },
         R::restart_round},
        {"a step of the player's on a die not rolled",
         [](auto& d) {
             // The step is {12, 10, 2}: both places exist and lie 2 apart, but the roll was 5 and
             // 3, so no die of 2 was there to spend.
             rapidjson::Value steps(rapidjson::kArrayType);
             rapidjson::Value step(rapidjson::kArrayType);
             step.PushBack(12, d.GetAllocator())
                 .PushBack(10, d.GetAllocator())
                 .PushBack(2, d.GetAllocator());
             steps.PushBack(step, d.GetAllocator());
             d.AddMember("userSteps", steps, d.GetAllocator());
         },
         R::restart_round},
        {"the computer's steps in the player's move",
         [](auto& d) {
             rapidjson::Value steps(rapidjson::kArrayType);
             rapidjson::Value step(rapidjson::kArrayType);
             // The step 0 to 3 is in range and fits the rolled 3. It is refused because the state
             // is the user's move, where the computer has no steps.
             for (int v : {0, 3, 10, 2}) step.PushBack(v, d.GetAllocator());
             steps.PushBack(step, d.GetAllocator());
             d.AddMember("rivalSteps", steps, d.GetAllocator());
         },
         R::restart_round},
        {"state as float", [](auto& d) { d["activeState"].SetDouble(0.0); }, R::restart_round},
        {"die of 0", [](auto& d) { set_int(d, "dice1", 0); }, R::restart_round},
        {"die of 7", [](auto& d) { set_int(d, "dice2", 7); }, R::restart_round},
        {"negative cube", [](auto& d) { set_int(d, "doublingDiceFace", -1); }, R::restart_round},
        {"cube above 64", [](auto& d) { set_int(d, "doublingDiceFace", 7); }, R::restart_round},
        {"raised cube nobody doubled", [](auto& d) { set_int(d, "lastDoubledPlayer", 2); },
         R::restart_round},
        {"doubler that is no side", [](auto& d) { set_int(d, "lastDoubledPlayer", 3); },
         R::restart_round},
        {"third reroll", [](auto& d) { set_int(d, "numberOfRerolls", 3); }, R::restart_round},
        {"negative pip count", [](auto& d) { set_int(d, "agentDiceAndDoubles1", -5); },
         R::restart_round},
        {"dice left that were not rolled", [](auto& d) { d["playableDice"][0].SetInt(6); },
         R::restart_round},
        {"dice left not a list", [](auto& d) { d["playableDice"].SetInt(3); }, R::restart_round},
        {"five dice left",
         [](auto& d) {
             // Three more are added to the two dice left, which makes five. Every one of them was
             // rolled, so what is wrong is the number: even a double gives no more than four.
             for (int i = 0; i < 3; ++i) d["playableDice"].PushBack(3, d.GetAllocator());
         },
         R::restart_round},
        {"opponent missing", [](auto& d) { d.RemoveMember("ugi"); }, R::resume},
        {"opponent badge 9", [](auto& d) { d["ugi"]["badge"].SetInt(9); }, R::resume},
        {"opponent picture elsewhere",
         [](auto& d) { d["ugi"]["avatar"].SetString("../../etc/passwd"); }, R::resume},
        {"negative shown doubles", [](auto& d) { set_int(d, "doubles2", -3); }, R::resume},
        {"shown score as text", [](auto& d) { d["turnScore1"].SetString("x"); }, R::resume},
    };
    for (const member_case& c : cases) {
        save_sound_match();
        edit_dice_states(c.edit);
        // Reading the counters alone is strict: a missing opponent fails here although restore
        // still resumes. The exception is the score of 5, which is a fault only once restore knows
        // that the match goes to 5.
        EXPECT_EQ(saved_match::read_dice_and_states().has_value(), !c.unsound_alone) << c.what;
        const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
        EXPECT_EQ(restored.plan, c.plan) << c.what;
        EXPECT_FALSE(restored.faults.empty()) << c.what;
        const dice_and_states& values = restored.values;
        EXPECT_FALSE(values.rivalProfile.name.empty()) << c.what;
        // The damaged doubles of -3 and the turn score "x" must not reach the caller; each has to
        // come back as a number that is not negative.
        EXPECT_GE(values.turnScore1, 0) << c.what;
        EXPECT_GE(values.doubles2, 0) << c.what;
        switch (c.plan) {
            case R::new_match:
                EXPECT_EQ(values.overallScore1, 0) << c.what;
                EXPECT_TRUE(restored.rounds.empty()) << c.what;
                break;
            case R::restart_round:
                // A restart puts the members of the round back to their start: cube face 0, nobody
                // as doubler, no pips and no dice. Members of the match, such as the score of 2
                // and the dice total of 80, are kept.
                EXPECT_EQ(values.activeState, saved_match::kStateRoundStart) << c.what;
                EXPECT_EQ(values.doublingDiceFace, 0) << c.what;
                EXPECT_EQ(values.lastDoubledPlayer, 2) << c.what;
                EXPECT_EQ(values.playerDiceAndDoubles1, 0) << c.what;
                EXPECT_TRUE(values.playableDice.empty()) << c.what;
                EXPECT_EQ(restored.values.position, board_layout::starting_position()) << c.what;
                EXPECT_EQ(values.overallScore1, 2) << c.what;
                EXPECT_EQ(values.diceTotals1, 80) << c.what;
                EXPECT_EQ(values.rivalProfile.name, kRival.name) << c.what;
                break;
            case R::resume:
                // Nothing about the round may change here: the state, the dice left and the
                // position are those saved, although a fault is reported.
                EXPECT_EQ(values.activeState, saved_match::kStateUserMoving) << c.what;
                EXPECT_EQ(values.playableDice, moving().playableDice) << c.what;
                EXPECT_EQ(restored.values.position, mid_round()) << c.what;
                EXPECT_EQ(values.overallScore1, 2) << c.what;
                break;
        }
    }
}

TEST_F(SavedMatchDocuments, DecidedMatchResumesOnTheRoundTableEvenWithADamagedRound) {
    dice_and_states values = moving();
    values.activeState = saved_match::kStateRoundOver;
    // 8 points exceed the match length of 5. In the middle of a move a score of 5 already means a
    // new match, but once the round is over such a score is how a decided match looks.
    values.overallScore1 = kFinishPoint + 3;
    // A 6 was not rolled, which would restart the round in the middle of a move. In the state
    // after a round it must not, or the result of the decided match would be lost.
    values.playableDice = {6};
    saved_match::save_dice_and_states(values);
    saved_match::save_round_results(two_rounds());
    // A list without places is no layout, so the starting position stands in for it and a fault is
    // reported while the plan stays resume.
    write_stored(saved_match::kBoardLayoutDocument, "[]");

    const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
    EXPECT_EQ(restored.plan, resume_plan::resume);
    EXPECT_EQ(restored.values.activeState, saved_match::kStateRoundOver);
    EXPECT_EQ(restored.values.overallScore1, kFinishPoint + 3);
    EXPECT_EQ(restored.values.turnScore1, 2);
    EXPECT_EQ(restored.values.position, board_layout::starting_position());
    EXPECT_FALSE(restored.faults.empty());
}

// At the end of a round the counters are written before the rounds: a match
// closed in between gets the round just finished back from the counters.
TEST_F(SavedMatchDocuments, RoundTableGetsTheRoundJustFinishedBack) {
    dice_and_states values = dice_and_states::new_match(kRival);
    values.activeState = saved_match::kStateRoundOver;
    values.doublingDiceFace = 1;
    values.lastDoubledPlayer = 1;
    values.overallScore1 = 3;
    values.overallScore2 = 1;
    values.turnScore1 = 2;
    saved_match::save_dice_and_states(values);
    saved_match::save_board_layout(mid_round());
    // These rounds give 1 : 1, while the counters say 3 : 1 with 2 points from the last round. The
    // missing round is therefore the user's, and 2 points at a cube of 2 make a single game.
    std::vector<model::round_result> rounds{{RIVAL_WON_SINGLE, 0, 1.5f},
                                            {USER_WON_SINGLE, 0, 1.5f}};
    saved_match::save_round_results(rounds);

    auto restored = saved_match::restore(kFinishPoint, rooms(), 1);
    EXPECT_EQ(restored.plan, resume_plan::resume);
    ASSERT_EQ(restored.rounds.size(), 3u);
    EXPECT_EQ(restored.rounds[2].state, USER_WON_SINGLE);
    EXPECT_EQ(restored.rounds[2].doubling_factor, 1);
    EXPECT_EQ(restored.rounds[2].room_factor, 1.5f);
    // The round put back is reported as the one fault, although no document is damaged.
    EXPECT_EQ(restored.faults.size(), 1u);

    // With the third round stored, the rounds add up to 1 + 2 = 3 against 1, as the counters say,
    // so nothing is missing any more.
    rounds.push_back(restored.rounds[2]);
    saved_match::save_round_results(rounds);
    restored = saved_match::restore(kFinishPoint, rooms(), 1);
    EXPECT_EQ(restored.rounds.size(), 3u) << "a round the documents hold is not added again";
    EXPECT_TRUE(restored.faults.empty());

    // The first round of a match, a backgammon at cube 2 for the computer,
    // takes its room factor from the match's room.
    values.overallScore1 = 0;
    // The cube is still at 2, so 6 points are three times its value: a backgammon. With no stored
    // rounds, the factor 1.5 can only come from room 1, passed as the last argument of restore.
    values.overallScore2 = 6;
    values.turnScore1 = 0;
    values.turnScore2 = 6;
    saved_match::save_dice_and_states(values);
    saved_match::save_round_results({});
    // The longer match of 10 points keeps 6 points below the match length.
    restored = saved_match::restore(kFinishPoint + 5, rooms(), 1);
    ASSERT_EQ(restored.rounds.size(), 1u);
    EXPECT_EQ(restored.rounds[0].state, RIVAL_WON_BACKGAMMON);
    EXPECT_EQ(restored.rounds[0].room_factor, 1.5f);

    // Points the cube cannot explain are left alone.
    values.turnScore2 = 5;
    values.overallScore2 = 5;
    saved_match::save_dice_and_states(values);
    EXPECT_TRUE(saved_match::restore(kFinishPoint + 5, rooms(), 1).rounds.empty());
}

TEST_F(SavedMatchDocuments, DamagedRoundsAreLeftOutAndTheRestKept) {
    save_sound_match();
    // Eleven entries, of which the first and the last are sound. The nine between them each break
    // one rule: the range of the state, of the cube face or of the room factor, the type of the
    // factor, its presence, or the form of an object.
    write_stored(saved_match::kRoundResultsDocument, R"({"round_results": [
        {"state": 2, "doubling_factor": 0, "room_factor": 1.5},
        {"state": 0, "doubling_factor": 0, "room_factor": 1.5},
        {"state": 7, "doubling_factor": 0, "room_factor": 1.5},
        {"state": 3, "doubling_factor": 7, "room_factor": 1.5},
        {"state": 3, "doubling_factor": -1, "room_factor": 1.5},
        {"state": 3, "doubling_factor": 0, "room_factor": -1.5},
        {"state": 3, "doubling_factor": 0, "room_factor": 250.0},
        {"state": 3, "doubling_factor": 0, "room_factor": "1.5"},
        {"state": 3, "doubling_factor": 0},
        [3, 0, 1.5],
        {"state": 6, "doubling_factor": 2, "room_factor": 1}
    ]})",
                 false);
    // The strict reader gives up the whole document, while restore below keeps the sound entries
    // in their order.
    EXPECT_FALSE(saved_match::read_round_results().has_value());
    const auto restored = saved_match::restore(kFinishPoint, rooms(), 0);
    EXPECT_EQ(restored.plan, resume_plan::resume);
    // One fault for each entry left out, 11 - 2 = 9. A damaged round does not change the plan,
    // since the score is held by the counters.
    EXPECT_EQ(restored.faults.size(), 9u);
    ASSERT_EQ(restored.rounds.size(), 2u);
    EXPECT_EQ(restored.rounds[0].state, USER_WON_GAMMON);
    EXPECT_EQ(restored.rounds[1].state, RIVAL_WON_SINGLE);
    EXPECT_EQ(restored.rounds[1].doubling_factor, 2);
    // The factor was written as the integer 1 and is still accepted as a number.
    EXPECT_EQ(restored.rounds[1].room_factor, 1.0f);

    // When the document as a whole has the wrong form there are no entries to judge, so it counts
    // as a single fault. The counters and the layout are still those saved at the top of the test.
    for (const char* text : {"", "not json", "[]", "{\"round_results\": {}}"}) {
        write_stored(saved_match::kRoundResultsDocument, text, false);
        const auto again = saved_match::restore(kFinishPoint, rooms(), 0);
        EXPECT_EQ(again.plan, resume_plan::resume) << text;
        EXPECT_TRUE(again.rounds.empty()) << text;
        EXPECT_EQ(again.faults.size(), 1u) << text;
        EXPECT_EQ(again.values.overallScore1, 2) << text;
    }
}

TEST_F(SavedMatchDocuments, RoomFactorFallsBackToOneForAnUnknownRoom) {
    EXPECT_EQ(saved_match::room_factor(rooms(), 1), 1.5f);
    EXPECT_EQ(saved_match::room_factor(rooms(), 0), 1.0f);
    // Ids 2 and -1 are in no room of the list, and the last check has no rooms at all. An id is
    // looked up rather than used as an index, so none of these may reach outside the list.
    EXPECT_EQ(saved_match::room_factor(rooms(), 2), 1.0f);
    EXPECT_EQ(saved_match::room_factor(rooms(), -1), 1.0f);
    EXPECT_EQ(saved_match::room_factor({}, 0), 1.0f);
}

}  // namespace

namespace {

// The flag decides while it can be read; a damaged flag leaves it to the
// match documents, which must hold a match in progress, soundly.
TEST_F(SavedMatchDocuments, AMatchIsOpenByItsFlagOrByAMatchInProgress) {
    const char* flag = "saved_game_data.json";
    // Has to come before the loop: at this point the test has written neither a flag nor a match.
    EXPECT_FALSE(saved_match::is_match_open()) << "a new install";
    struct open_case {
        const char* what;
        const char* flagText;
        bool matchInProgress;
        bool open;
    };
    // The first two rows set the flag against the documents, and the flag wins both times. In the
    // others it holds no readable boolean, so matchInProgress alone decides the answer; the number
    // 1 does not count as true.
    const open_case cases[] = {
        {"flag true", "{\"active\": true}", false, true},
        {"flag false", "{\"active\": false}", true, false},
        {"flag cut short, match in progress", "{\"active\": tr", true, true},
        {"flag of the wrong type, match in progress", "{\"active\": 1}", true, true},
        {"flag cut short, match never begun", "{\"active\": tr", false, false},
        {"flag empty object, match in progress", "{}", true, true},
        {"flag emptied, match in progress", "", true, true},
    };
    for (const open_case& c : cases) {
        if (c.matchInProgress) {
            save_sound_match();
        } else {
            // A match just saved and never begun is sound and would resume, but it is not in
            // progress, so it cannot stand in for a damaged flag.
            saved_match::save_new_match(kRival);
        }
        write_stored(flag, c.flagText, true);
        EXPECT_EQ(saved_match::is_match_open(), c.open) << c.what;
    }
    save_sound_match();
    // Only the layout is damaged here. restore would still save the score by restarting the round,
    // but as a substitute for the flag the documents have to be sound throughout.
    write_stored(saved_match::kBoardLayoutDocument, "[[1,", true);
    write_stored(flag, "{\"act", true);
    EXPECT_FALSE(saved_match::is_match_open()) << "a damaged flag and a damaged match";
}

}  // namespace
