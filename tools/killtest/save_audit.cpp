/*
 * Replays completed saves in order and compares each change of the documents with the state held
 * before it, gathering differences from the expected course of play as fault texts. A save enters
 * through take(), which sends a journal of pending saves to be judged as one change and drops the
 * later landings of that batch. apply() parses the change, has judge() check it against
 * documents_, and stores it afterwards. While the match flag is active, movements of credits,
 * experience and counts add up in match_; when the flag drops, closeMatch() compares these sums
 * with the recorded rounds and scores.
 */
#include "save_audit.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "document_checks.h"
#include "model/round_result.h"
#include "model/storage/document_batch.h"
#include "model/storage/json_fields.h"
#include "model/unsigned_truncation.h"

namespace killtest {

namespace {

using model::json::read_bool;
using model::json::read_int;
using model::json::read_int_list;
using model::json::read_uint;
using Documents = std::map<std::string, rapidjson::Document>;

constexpr const char* kProfile = "user_info.json";
constexpr const char* kStatistics = "stat_data.json";
constexpr const char* kMatchFlag = "saved_game_data.json";
// The sum of these six counters is taken as the number of rounds counted; each finished round is
// expected to raise the sum by one.
constexpr std::array<const char*, 6> kRoundCounters = {"s_win",   "g_win",   "b_win",
                                                       "s_loose", "g_loose", "b_loose"};
constexpr std::array<const char*, 4> kOwnedLists = {"dice_ids", "checker_ids", "avatar_ids",
                                                    "board_ids"};

// Experience points of a round's outcome, by BOARD_STATE.
constexpr std::array<int, 7> kOutcomePoints = {0, 100, 60, 30, 0, 1, 3};

// Any other state, including one outside the table of points, counts as a lost round.
bool userWon(int state) {
    return state == USER_WON_BACKGAMMON || state == USER_WON_GAMMON || state == USER_WON_SINGLE;
}

// What the player's belongings did in one change of the documents.
struct Movement {
    // Signed differences, after minus before: a stake shows as negative credits.
    std::int64_t credits = 0;
    std::int64_t experience = 0;
    int matchesCounted = 0;
    int roundsCounted = 0;
    int winsCounted = 0;
};

struct OpenMatch {
    int number = 0;
    std::int64_t bet = 0;
    int finishPoint = 0;
    std::uint32_t experienceAtStart = 0;
    int stakes = 0;
    std::int64_t staked = 0;
    int payouts = 0;
    std::int64_t paid = 0;
    Movement total;
};

// The saves as changes that land whole: a save of one document, or a batch
// of several from the moment its journal of pending saves is written. The
// documents of a batch then land one by one (again after a kill, when the
// next start finishes the journal); those saves are the batch landing, not
// changes of their own.
class Auditor {
  public:
    void take(const Save& save);
    SaveAudit finish();

  private:
    void pendingSaves(const std::string& bytes);
    void apply(const std::vector<Save>& saves);
    void judge(const Documents& changed);
    void nothingGoesDown(const Documents& changed);
    Movement movement(const Documents& changed) const;
    void openMatch(const Documents& changed);
    void account(const Movement& moved);
    void closeMatch();
    std::uint32_t experienceEarned(const std::vector<model::round_result>& rounds) const;

    // Gives null until a save of that document has parsed. During judge() this is still the state
    // before the change.
    const rapidjson::Document* current(const std::string& name) const {
        const auto found = documents_.find(name);
        return found == documents_.end() ? nullptr : &found->second;
    }
    // The document once the change has landed.
    const rapidjson::Document* after(const Documents& changed, const std::string& name) const {
        const auto found = changed.find(name);
        return found == changed.end() ? current(name) : &found->second;
    }
    void fault(const std::string& text) { audit_.faults.push_back(save_ + ": " + text); }
    std::string matchName() const { return "match " + std::to_string(match_->number); }

    Documents documents_;
    // The documents of the batch whose journal was written last, until the
    // journal is emptied.
    std::map<std::string, std::string> landing_;
    // Empty between matches. matchName(), experienceEarned() and closeMatch() read it unchecked,
    // so call them only while a match is open.
    std::optional<OpenMatch> match_;
    int matchesOpened_ = 0;
    std::string save_;
    int saveNumber_ = 0;
    SaveAudit audit_;
};

void Auditor::take(const Save& save) {
    // Skipped landings and journal writes count too, so the number in a fault is the position in
    // the list given to auditSaves(), starting at 1.
    ++saveNumber_;
    save_ = "save " + std::to_string(saveNumber_) + " (" + save.name + ")";
    if (save.name == storage::kPendingSavesDocument) {
        pendingSaves(save.bytes);
        return;
    }
    // The entry stays after a match, because the same document may land again after a kill.
    // Different bytes are a fault, and are then still judged as a change of their own.
    const auto landing = landing_.find(save.name);
    if (landing != landing_.end()) {
        if (landing->second == save.bytes) return;
        fault("a document of a batch was saved over before the batch's journal was emptied");
    }
    apply({save});
}

void Auditor::pendingSaves(const std::string& bytes) {
    // Any write of the journal ends the former batch. An empty one changes no document; one that
    // does not parse leaves landing_ empty, so the saves after it are judged singly.
    landing_.clear();
    if (bytes.empty()) return;
    const auto saves = storage::parse_pending_saves(bytes);
    if (!saves) {
        fault("a journal of pending saves that does not parse");
        return;
    }
    std::vector<Save> batch;
    for (const storage::pending_save& save : *saves) {
        batch.push_back({save.file, save.bytes});
        // If a file is named twice in the batch, the later bytes are the ones expected to land.
        landing_[save.file] = save.bytes;
    }
    ++audit_.batches;
    apply(batch);
}

// Gathers the given saves into one set of changed documents, so that a batch is compared with the
// earlier state in a single step, not document by document.
void Auditor::apply(const std::vector<Save>& saves) {
    Documents changed;
    for (const Save& save : saves) {
        const StoredDocument* stored = storedDocument(save.name);
        // Names that storedDocument() does not know take no part in the audit.
        if (!stored) continue;
        auto parsed = parseExact(*stored, plainText(*stored, save.bytes));
        if (!parsed) {
            fault(save.name + ": a completed save that does not parse");
            // The last contents that parsed remain the state which the next save is compared with.
            continue;
        }
        changed[save.name] = std::move(*parsed);
    }
    // Judging must come before the move into documents_; the other way round, before and after
    // would be equal and no movement would be seen.
    judge(changed);
    for (auto& [name, document] : changed) documents_[name] = std::move(document);
}

// The order matters: opening comes before account(), so a stake saved together with the flag
// belongs to the new match, and closing comes after it, so a payout saved together with the
// cleared flag is still included. A flag document not yet seen counts as inactive.
void Auditor::judge(const Documents& changed) {
    nothingGoesDown(changed);
    const rapidjson::Document* flagBefore = current(kMatchFlag);
    const bool openBefore = flagBefore && read_bool(*flagBefore, "active");
    const rapidjson::Document* flagAfter = after(changed, kMatchFlag);
    const bool openAfter = flagAfter && read_bool(*flagAfter, "active");
    if (openAfter && !match_) openMatch(changed);
    account(movement(changed));
    // The match documents are judged as they were before the closing change
    // reset them for the next match.
    if (openBefore && !openAfter && match_) closeMatch();
}

void Auditor::nothingGoesDown(const Documents& changed) {
    for (const auto& [name, now] : changed) {
        const rapidjson::Document* before = current(name);
        // The first sighting of a document has nothing to be compared with and sets the starting
        // point.
        if (!before) continue;
        if (name == kProfile && read_uint(now, "total_exp") < read_uint(*before, "total_exp")) {
            fault("experience went down");
        }
        if (name == kStatistics) {
            for (const char* key :
                 {"game", "win", "s_win", "g_win", "b_win", "s_loose", "g_loose", "b_loose"}) {
                if (read_int(now, key) < read_int(*before, key)) {
                    fault(std::string("the statistic \"") + key + "\" went down");
                }
            }
        }
        if (name == "user_assets.json") {
            for (const char* key : kOwnedLists) {
                // Counts copies of each id, so duplicates matter but order and new items do not.
                // With {3, 3} before and {3} now, left[3] is 1: the first 3 uses it up, and the
                // second finds 0 and is reported.
                std::map<int, int> left;
                for (const int id : read_int_list(now, key)) ++left[id];
                for (const int id : read_int_list(*before, key)) {
                    if (left[id]-- <= 0) {
                        fault(std::string("an owned item of \"") + key + "\" was lost");
                    }
                }
            }
        }
        if (name == "market_objects.json" &&
            read_int(now, "last_checked_level") < read_int(*before, "last_checked_level")) {
            fault("the market's checked level went down");
        }
    }
}

Movement Auditor::movement(const Documents& changed) const {
    Movement moved;
    const rapidjson::Document* profileBefore = current(kProfile);
    const auto profile = changed.find(kProfile);
    // A first profile yields no movement, as its credits and experience are the starting balance.
    if (profileBefore && profile != changed.end()) {
        // Both values are widened before subtracting, so going from 150 to 100 gives -50 and not a
        // wrapped unsigned number.
        moved.credits = static_cast<std::int64_t>(read_uint(profile->second, "credits")) -
                        static_cast<std::int64_t>(read_uint(*profileBefore, "credits"));
        moved.experience = static_cast<std::int64_t>(read_uint(profile->second, "total_exp")) -
                           static_cast<std::int64_t>(read_uint(*profileBefore, "total_exp"));
    }
    const auto statistics = changed.find(kStatistics);
    if (statistics != changed.end()) {
        const rapidjson::Document* before = current(kStatistics);
        const auto counted = [&](const char* key) {
            // Unlike the profile, a first statistics document is counted from zero, so counts it
            // already holds appear as movement.
            return read_int(statistics->second, key) - (before ? read_int(*before, key) : 0);
        };
        moved.matchesCounted = counted("game");
        moved.winsCounted = counted("win");
        for (const char* key : kRoundCounters) moved.roundsCounted += counted(key);
    }
    return moved;
}

// Bet and finish point are read as they stand after the change, since they may land in the same
// batch as the flag. Experience is read from before it, because the movement of this same change
// is then added to the match's total.
void Auditor::openMatch(const Documents& changed) {
    match_ = OpenMatch{};
    match_->number = ++matchesOpened_;
    if (const rapidjson::Document* settings = after(changed, "game_data.json")) {
        match_->bet = read_uint(*settings, "bet");
        match_->finishPoint = read_int(*settings, "finish_point");
    }
    if (const rapidjson::Document* profile = current(kProfile)) {
        match_->experienceAtStart = read_uint(*profile, "total_exp");
    }
}

void Auditor::account(const Movement& moved) {
    if (!match_) {
        if (moved.credits != 0) {
            fault("credits changed by " + std::to_string(moved.credits) + " outside a match");
        }
        if (moved.experience != 0) fault("experience was granted outside a match");
        if (moved.matchesCounted != 0 || moved.roundsCounted != 0 || moved.winsCounted != 0) {
            fault("matches, rounds or wins counted outside a match");
        }
        return;
    }
    // Each change counts as at most one stake or one payout, by its net sign: with a bet of 50, a
    // change of -50 gives stakes 1 and staked 50. Two part payments of 25 would give stakes 2 and
    // fail at the close.
    if (moved.credits < 0) {
        ++match_->stakes;
        match_->staked -= moved.credits;
    } else if (moved.credits > 0) {
        ++match_->payouts;
        match_->paid += moved.credits;
    }
    match_->total.experience += moved.experience;
    match_->total.matchesCounted += moved.matchesCounted;
    match_->total.roundsCounted += moved.roundsCounted;
    match_->total.winsCounted += moved.winsCounted;
}

// The end screen grants the lost rounds first, then the won ones, each the
// room's factor times the outcome's points times the cube's exponent plus
// one, truncated as the profile keeps it.
std::uint32_t Auditor::experienceEarned(const std::vector<model::round_result>& rounds) const {
    // Starts from the real total, not zero, because float rounding depends on its size: at
    // 16777216, adding 1 as a float gives 16777216 again, so that round earns nothing. For the
    // same reason the order of the rounds can change the result.
    std::uint32_t total = match_->experienceAtStart;
    for (const bool won : {false, true}) {
        for (const model::round_result& round : rounds) {
            if (userWon(round.state) != won) continue;
            const int points =
                round.state >= 0 && round.state < static_cast<int>(kOutcomePoints.size())
                    ? kOutcomePoints[static_cast<std::size_t>(round.state)]
                    : 0;
            // For example, a room factor of 0.5, state 2 (60 points) and a doubling factor of 1
            // give 0.5 * 60 * 2 = 60. The 1LL makes the addition 64-bit, so a large int factor
            // cannot overflow.
            const float gained = round.room_factor * static_cast<float>(points) *
                                 static_cast<float>(round.doubling_factor + 1LL);
            total = model::truncate_to_uint32(static_cast<float>(total) + gained);
        }
    }
    return total - match_->experienceAtStart;
}

// Needs an open match, and must run before the closing change is stored, since it reads scores and
// rounds through current(). A missing document means a score of 0:0 or no rounds.
void Auditor::closeMatch() {
    const rapidjson::Document* dice = current("sg_dice_states.json");
    const rapidjson::Document* results = current("sg_round_results.json");
    const int score = dice ? read_int(*dice, "overallScore1") : 0;
    const int rivalScore = dice ? read_int(*dice, "overallScore2") : 0;
    const bool won = score > rivalScore;
    // A match left before either side reached the finish point is lost: one
    // more round counted as a backgammon lost, nothing paid or granted.
    const bool decided = score >= match_->finishPoint || rivalScore >= match_->finishPoint;
    std::vector<model::round_result> rounds;
    if (results && results->IsObject()) {
        const auto list = results->FindMember("round_results");
        if (list != results->MemberEnd() && list->value.IsArray()) {
            for (const rapidjson::Value& round : list->value.GetArray()) rounds.emplace_back(round);
        }
    }
    const int played = static_cast<int>(rounds.size());
    const std::string name = matchName() + " (" + std::to_string(played) + " rounds, " +
                             (!decided ? "left"
                              : won    ? "won"
                                       : "lost") +
                             ")";
    // A mismatch does not stop the checks, so one match can report several faults.
    const auto expect = [&](std::int64_t actual, std::int64_t wanted, const std::string& what) {
        if (actual != wanted) {
            fault(name + ": " + what + " " + std::to_string(actual) + ", not " +
                  std::to_string(wanted));
        }
    };
    const bool pays = decided && won;
    expect(match_->total.matchesCounted, 1, "times counted as a match");
    expect(match_->stakes, 1, "stakes taken");
    expect(match_->staked, match_->bet, "credits staked");
    expect(match_->payouts, pays ? 1 : 0, "payouts");
    // The payout includes the stake: with a bet of 50, 50 is taken at the start and 100 is paid
    // for a win.
    expect(match_->paid, pays ? 2 * match_->bet : 0, "credits paid");
    expect(match_->total.experience, decided ? experienceEarned(rounds) : 0, "experience granted");
    // A match left after three recorded rounds should therefore have raised the round counters by
    // 4.
    expect(match_->total.roundsCounted, decided ? played : played + 1,
           "rounds counted in the statistics");
    expect(match_->total.winsCounted, pays ? 1 : 0, "wins counted");
    ++audit_.matchesClosed;
    if (pays) ++audit_.matchesWon;
    audit_.roundsAudited += played;
    // Comes last because the checks above read match_; once it is empty, the next active flag
    // opens a new match.
    match_.reset();
}

SaveAudit Auditor::finish() {
    // No save is being judged any more, so this text takes the place of the save's number and name
    // in the fault.
    save_ = "at the end";
    if (match_) fault(matchName() + " is still open");
    return audit_;
}

}  // namespace

SaveAudit auditSaves(const std::vector<Save>& saves) {
    Auditor auditor;
    for (const Save& save : saves) auditor.take(save);
    return auditor.finish();
}

}  // namespace killtest
