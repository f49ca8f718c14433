// The audit of a journal of saves: a match's belongings accounted for
// however its saves are batched and however often a batch lands again
// after a kill, and the faults it must find.

#include "save_audit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document_checks.h"
#include "model/storage/document_batch.h"
#include "model/storage/storage.h"
#include "table/board_state.h"

namespace {

using killtest::Save;

using Change = std::pair<std::string, std::string>;

// The audit reads these amounts as running totals, so a test describes a gain or a loss by the
// difference between two saved profiles: 900 credits followed by 1100 is a gain of 200.
std::string profile(int credits, int experience) {
    return R"({"credits": )" + std::to_string(credits) + R"(, "total_exp": )" +
           std::to_string(experience) + "}";
}

std::string statistics(int games, int wins, int singlesWon, int singlesLost) {
    return R"({"game": )" + std::to_string(games) + R"(, "win": )" + std::to_string(wins) +
           R"(, "s_win": )" + std::to_string(singlesWon) + R"(, "s_loose": )" +
           std::to_string(singlesLost) + "}";
}

// The text is the whole document. A match starts with the save that turns the flag true and is
// closed by the one that turns it false.
std::string matchOpen(bool open) {
    return std::string(R"({"active": )") + (open ? "true" : "false") + "}";
}

std::string score(int user, int rival) {
    return R"({"overallScore1": )" + std::to_string(user) + R"(, "overallScore2": )" +
           std::to_string(rival) + "}";
}

// Single rounds in a room of factor 1.5, no cube: 45 experience a won one,
// 4 (4.5 truncated) a lost one.
std::string results(const std::vector<int>& states) {
    // An empty list of states still gives a valid document with an empty array. That is what a
    // match start and a match end save to clear the rounds.
    std::string list;
    for (const int state : states) {
        if (!list.empty()) list += ", ";
        list += R"({"state": )" + std::to_string(state) +
                R"(, "doubling_factor": 0, "room_factor": 1.5})";
    }
    return R"({"round_results": [)" + list + "]}";
}

// The bytes a document's save puts on disk.
std::string stored(const std::string& name, const std::string& text) {
    // The && binds before the ?:, so a name that storedDocument does not know gives a null pointer
    // and keeps its text plain. Only a known document marked as scrambled goes through
    // encryptDecrypt.
    const killtest::StoredDocument* document = killtest::storedDocument(name);
    return document && document->scrambled ? rwfile::encryptDecrypt(text) : text;
}

// Builds the sequence of file writes that auditSaves reads, in the order they would reach the
// disk. Order is the only notion of time here: nothing is merged or replaced, and saving one name
// twice leaves two entries.
class Journal {
  public:
    // A save on its own, outside any batch: no pending journal is written before it and none is
    // emptied after it.
    void save(const std::string& name, const std::string& text) {
        saves_.push_back({name, stored(name, text)});
    }
    // A batch: its journal, then its documents, each landing `landings`
    // times (a start after a kill lands them again), then the emptied
    // journal.
    void batch(const std::vector<Change>& changes, int landings = 1) {
        // The pending entries hold the bytes as they land on disk, already scrambled where the
        // document needs it. The loop below therefore pushes them directly; going through save()
        // would run encryptDecrypt over them a second time.
        std::vector<storage::pending_save> pending;
        for (const auto& [name, text] : changes) pending.push_back({name, stored(name, text)});
        saves_.push_back({storage::kPendingSavesDocument, storage::pending_saves_text(pending)});
        // A repeat writes the whole batch again in the same order, not each document several times
        // in a row. Two landings of A and B give A, B, A, B between one journal and one emptying.
        for (int i = 0; i < landings; ++i) {
            for (const storage::pending_save& save : pending)
                saves_.push_back({save.file, save.bytes});
        }
        // The empty text marks the batch as finished. Until this entry a start after a kill would
        // land the documents again, so it has to come last.
        saves_.push_back({storage::kPendingSavesDocument, ""});
    }
    const std::vector<Save>& saves() const { return saves_; }

  private:
    std::vector<Save> saves_;
};

// Paid twice the bet of 100, granted 45 + 4 + 45.
const std::string kPaidProfile = profile(1100, 104);

// A match to 3 points for a bet of 100, won 3 : 1 over two won rounds and a
// lost one, with `beforeEnd` saved between the last round and the end, and
// the end's saves landing `endLandings` times.
Journal wonMatch(int endLandings = 1, const std::vector<Change>& beforeEnd = {},
                 const std::string& endProfile = kPaidProfile) {
    // The baseline comes first: 1000 credits and 10 experience are what the later profiles are
    // compared with, and the bet and finish point have to be known before the match opens.
    Journal journal;
    journal.save("user_info.json", profile(1000, 10));
    journal.save("game_data.json", R"({"bet": 100, "finish_point": 3})");
    journal.save("saved_game_data.json", matchOpen(false));
    // The start counts the game, opens the match, clears the rounds and takes the stake, 1000 -
    // 100 = 900, in one batch. Experience stays at 10 until the end.
    journal.batch({{"stat_data.json", statistics(1, 0, 0, 0)},
                   {"saved_game_data.json", matchOpen(true)},
                   {"sg_round_results.json", results({})},
                   {"user_info.json", profile(900, 10)}});
    // Each round's batch moves the score, the list of rounds and the statistics together. Here the
    // score goes to 1 : 0, one state is listed and s_win rises from 0 to 1.
    journal.batch({{"sg_dice_states.json", score(1, 0)},
                   {"sg_round_results.json", results({USER_WON_SINGLE})},
                   {"stat_data.json", statistics(1, 0, 1, 0)}});
    // This batch lands twice even with the default arguments, so each test built on wonMatch also
    // covers a repeated landing. The second one writes the same totals, and s_loose still rises
    // only from 0 to 1.
    journal.batch({{"sg_dice_states.json", score(1, 1)},
                   {"sg_round_results.json", results({USER_WON_SINGLE, RIVAL_WON_SINGLE})},
                   {"stat_data.json", statistics(1, 0, 1, 1)}},
                  2);
    // The last round takes the user to 3, the finish point, and raises the win count in the same
    // batch as s_win.
    journal.batch(
        {{"sg_dice_states.json", score(3, 1)},
         {"sg_round_results.json", results({USER_WON_SINGLE, RIVAL_WON_SINGLE, USER_WON_SINGLE})},
         {"stat_data.json", statistics(1, 1, 2, 1)}});
    // These are single saves without a journal, placed while the match is still open. A test uses
    // them to slip in one gain or loss that the end's batch does not cancel.
    for (const auto& [name, text] : beforeEnd) journal.save(name, text);
    // Paid, granted, closed and reset.
    journal.batch({{"user_info.json", endProfile},
                   {"saved_game_data.json", matchOpen(false)},
                   {"sg_dice_states.json", score(0, 0)},
                   {"sg_round_results.json", results({})}},
                  endLandings);
    return journal;
}

// One fault to a line, so that a test can search for part of a fault and also print the whole list
// when it fails.
std::string faultList(const killtest::SaveAudit& audit) {
    std::string text;
    for (const std::string& fault : audit.faults) text += fault + "\n";
    return text;
}

// The end's batch lands one, two or three times and the counts stay the same. The five batches are
// the start, three rounds and the end: a batch counts once for its journal, not once for each
// landing.
TEST(SaveAuditTest, AWonMatchAccountsWhateverTimesItsBatchesLand) {
    for (const int landings : {1, 2, 3}) {
        const killtest::SaveAudit audit = killtest::auditSaves(wonMatch(landings).saves());
        EXPECT_TRUE(audit.faults.empty()) << landings << " landings:\n" << faultList(audit);
        EXPECT_EQ(audit.matchesClosed, 1);
        EXPECT_EQ(audit.matchesWon, 1);
        EXPECT_EQ(audit.roundsAudited, 3);
        EXPECT_EQ(audit.batches, 5);
    }
}

// Each case changes one thing in the won match, either by an extra save before the end or by a
// different final profile. Experience starts at 10: with 55 saved early and 149 at the end the
// gains are 45 + 94 = 139, while a final 59 gives only 49. A final profile has to continue from
// the early save, or the case would hold a second, unintended difference: after 800 credits a
// normal payout of 200 ends at 1000.
TEST(SaveAuditTest, FindsWhatAMatchGainedTwiceOrLost) {
    const struct {
        const char* what;
        std::vector<Change> beforeEnd;
        std::string endProfile;
        const char* fault;
    } cases[] = {
        {"a round's experience granted on its own as well",
         {{"user_info.json", profile(900, 55)}},
         profile(1100, 149),
         "experience granted 139, not 94"},
        {"a round's experience lost", {}, profile(1100, 59), "experience granted 49, not 94"},
        {"the stake taken again",
         {{"user_info.json", profile(800, 10)}},
         profile(1000, 104),
         "stakes taken 2, not 1"},
        {"paid before the end as well",
         {{"user_info.json", profile(1100, 10)}},
         profile(1300, 104),
         "payouts 2, not 1"},
        {"not paid", {}, profile(900, 104), "payouts 0, not 1"},
        {"a round counted again",
         {{"stat_data.json", statistics(1, 1, 3, 1)}},
         kPaidProfile,
         "rounds counted in the statistics 4, not 3"},
        {"the match counted twice",
         {{"stat_data.json", statistics(2, 1, 2, 1)}},
         kPaidProfile,
         "times counted as a match 2, not 1"},
        {"a statistic going down",
         {{"stat_data.json", statistics(1, 1, 2, 0)}},
         kPaidProfile,
         "the statistic \"s_loose\" went down"},
        {"experience going down",
         {{"user_info.json", profile(900, 5)}},
         kPaidProfile,
         "experience went down"},
    };
    // Only the expected fault is searched for, not the exact list, because one change may raise
    // other faults too. A third s_win, for instance, is seen as 3 + 1 = 4 rounds against 3 in the
    // list.
    for (const auto& c : cases) {
        const killtest::SaveAudit audit =
            killtest::auditSaves(wonMatch(1, c.beforeEnd, c.endProfile).saves());
        EXPECT_NE(faultList(audit).find(c.fault), std::string::npos) << c.what << ":\n"
                                                                     << faultList(audit);
    }
}

// The match ends at 1 : 0, short of its 5 points. Closing it adds a lost round to the statistics,
// but the profile is not saved again: credits stay at 900 and experience at 10.
TEST(SaveAuditTest, ALeftMatchCountsALostRoundAndPaysNothing) {
    Journal journal;
    journal.save("user_info.json", profile(1000, 10));
    journal.save("game_data.json", R"({"bet": 100, "finish_point": 5})");
    journal.batch({{"stat_data.json", statistics(1, 0, 0, 0)},
                   {"saved_game_data.json", matchOpen(true)},
                   {"user_info.json", profile(900, 10)}});
    journal.batch({{"sg_dice_states.json", score(1, 0)},
                   {"sg_round_results.json", results({USER_WON_SINGLE})},
                   {"stat_data.json", statistics(1, 0, 1, 0)}});
    // Written out by hand because statistics() has no b_loose field, the one that counts the round
    // lost by leaving.
    const std::string left = R"({"game": 1, "win": 0, "s_win": 1, "s_loose": 0, "b_loose": 1})";
    journal.batch({{"saved_game_data.json", matchOpen(false)}, {"stat_data.json", left}});
    const killtest::SaveAudit audit = killtest::auditSaves(journal.saves());
    EXPECT_TRUE(audit.faults.empty()) << faultList(audit);
    EXPECT_EQ(audit.matchesClosed, 1);
    EXPECT_EQ(audit.matchesWon, 0);

    // Granting the played rounds' experience is a fault for a match left.
    journal.save("user_info.json", profile(900, 55));
    // The match is already closed, so the rise from 10 to 55 belongs to none. The 45 is what the
    // one won round would have earned at the end of a played match.
    EXPECT_NE(faultList(killtest::auditSaves(journal.saves())).find("outside a match"),
              std::string::npos);
}

// While a journal is pending, its documents may only receive the bytes it lists. A start after a
// kill would land the listed profile of 1000 credits over the newer 1200, and the 200 would be
// gone.
TEST(SaveAuditTest, ABatchSavedOverBeforeItsJournalIsEmptiedIsAFault) {
    Journal journal;
    journal.save("user_info.json", profile(1000, 10));
    std::vector<storage::pending_save> pending = {
        {"user_info.json", stored("user_info.json", profile(1000, 10))}};
    // The entries are added to a copy by hand, since Journal::batch always lands its own documents
    // and empties the journal, and this case needs a different save in between.
    std::vector<Save> saves = journal.saves();
    saves.push_back({storage::kPendingSavesDocument, storage::pending_saves_text(pending)});
    saves.push_back({"user_info.json", stored("user_info.json", profile(1200, 10))});
    const killtest::SaveAudit audit = killtest::auditSaves(saves);
    EXPECT_NE(faultList(audit).find("saved over"), std::string::npos) << faultList(audit);
}

}  // namespace
