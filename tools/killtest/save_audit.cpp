#include "save_audit.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "document_checks.h"
#include "model/storage/json_fields.h"

namespace killtest {

namespace {

using model::json::read_bool;
using model::json::read_int;
using model::json::read_int_list;
using model::json::read_uint;

constexpr std::array<const char*, 6> kRoundCounters = {"s_win",   "g_win",   "b_win",
                                                       "s_loose", "g_loose", "b_loose"};
constexpr std::array<const char*, 4> kOwnedLists = {"dice_ids", "checker_ids", "avatar_ids",
                                                    "board_ids"};

struct OpenMatch {
    int number = 0;
    std::int64_t bet = 0;
    int stakes = 0;
    int payouts = 0;
    int experienceSaves = 0;
    int roundsCounted = 0;
    int winsCounted = 0;
};

class Auditor {
  public:
    void take(const Save& save);
    SaveAudit finish();

  private:
    void userInfo(const rapidjson::Document& now, const rapidjson::Document* before);
    void statData(const rapidjson::Document& now, const rapidjson::Document* before);
    void ownedItems(const rapidjson::Document& now, const rapidjson::Document* before);
    void savedMatchFlag(const rapidjson::Document& now);
    void closeMatch();
    const rapidjson::Document* current(const std::string& name) const {
        const auto found = documents_.find(name);
        return found == documents_.end() ? nullptr : &found->second;
    }
    void fault(const std::string& text) { audit_.faults.push_back(save_ + ": " + text); }
    std::string matchName() const { return "match " + std::to_string(match_->number); }

    std::map<std::string, rapidjson::Document> documents_;
    std::optional<OpenMatch> match_;
    int matchesOpened_ = 0;
    int matchesCounted_ = 0;
    std::string save_;
    int saveNumber_ = 0;
    SaveAudit audit_;
};

void Auditor::take(const Save& save) {
    ++saveNumber_;
    save_ = "save " + std::to_string(saveNumber_) + " (" + save.name + ")";
    const StoredDocument* stored = storedDocument(save.name);
    if (!stored) return;
    auto parsed = parseExact(*stored, plainText(*stored, save.bytes));
    if (!parsed) {
        fault("a completed save that does not parse");
        return;
    }
    const rapidjson::Document* before = current(save.name);
    if (save.name == "user_info.json") userInfo(*parsed, before);
    if (save.name == "stat_data.json") statData(*parsed, before);
    if (save.name == "user_assets.json") ownedItems(*parsed, before);
    if (save.name == "market_objects.json" && before &&
        read_int(*parsed, "last_checked_level") < read_int(*before, "last_checked_level")) {
        fault("the market's checked level went down");
    }
    // The flag is judged on the match documents as they were when it
    // changed, so it goes in after them.
    if (save.name == "saved_game_data.json") savedMatchFlag(*parsed);
    documents_[save.name] = std::move(*parsed);
}

void Auditor::userInfo(const rapidjson::Document& now, const rapidjson::Document* before) {
    if (!before) return;
    const std::int64_t change = static_cast<std::int64_t>(read_uint(now, "credits")) -
                                static_cast<std::int64_t>(read_uint(*before, "credits"));
    if (read_uint(now, "total_exp") < read_uint(*before, "total_exp")) {
        fault("experience went down");
    }
    if (!match_) {
        if (change != 0) fault("credits changed by " + std::to_string(change) + " outside a match");
        return;
    }
    if (change < 0) {
        ++match_->stakes;
        if (change != -match_->bet) {
            fault(matchName() + " took " + std::to_string(-change) + " for a bet of " +
                  std::to_string(match_->bet));
        }
    } else if (change > 0) {
        ++match_->payouts;
        if (change != 2 * match_->bet) {
            fault(matchName() + " paid " + std::to_string(change) + " for a bet of " +
                  std::to_string(match_->bet));
        }
    } else {
        ++match_->experienceSaves;
    }
}

void Auditor::statData(const rapidjson::Document& now, const rapidjson::Document* before) {
    const auto counter = [&](const char* key) {
        return read_int(now, key) - (before ? read_int(*before, key) : 0);
    };
    for (const char* key :
         {"game", "win", "s_win", "g_win", "b_win", "s_loose", "g_loose", "b_loose"}) {
        if (counter(key) < 0) fault(std::string("the statistic \"") + key + "\" went down");
    }
    matchesCounted_ += counter("game");
    int rounds = 0;
    for (const char* key : kRoundCounters) rounds += counter(key);
    if (match_) {
        match_->roundsCounted += rounds;
        match_->winsCounted += counter("win");
    } else if (rounds != 0 || counter("win") != 0) {
        fault("rounds or wins counted outside a match");
    }
}

void Auditor::ownedItems(const rapidjson::Document& now, const rapidjson::Document* before) {
    if (!before) return;
    for (const char* key : kOwnedLists) {
        std::map<int, int> left;
        for (const int id : read_int_list(now, key)) ++left[id];
        for (const int id : read_int_list(*before, key)) {
            if (left[id]-- <= 0) fault(std::string("an owned item of \"") + key + "\" was lost");
        }
    }
}

void Auditor::savedMatchFlag(const rapidjson::Document& now) {
    const bool active = read_bool(now, "active");
    if (active && !match_) {
        match_ = OpenMatch{};
        match_->number = ++matchesOpened_;
        const rapidjson::Document* settings = current("game_data.json");
        match_->bet = settings ? read_uint(*settings, "bet") : 0;
    } else if (!active && match_) {
        closeMatch();
    }
}

void Auditor::closeMatch() {
    const rapidjson::Document* dice = current("sg_dice_states.json");
    const rapidjson::Document* results = current("sg_round_results.json");
    const bool won = dice && read_int(*dice, "overallScore1") > read_int(*dice, "overallScore2");
    int rounds = 0;
    if (results && results->IsObject()) {
        const auto list = results->FindMember("round_results");
        if (list != results->MemberEnd() && list->value.IsArray()) {
            rounds = static_cast<int>(list->value.Size());
        }
    }
    const std::string name =
        matchName() + " (" + std::to_string(rounds) + " rounds, " + (won ? "won" : "lost") + ")";
    const auto expect = [&](int actual, int wanted, const std::string& what) {
        if (actual != wanted) {
            fault(name + ": " + what + " " + std::to_string(actual) + " times, not " +
                  std::to_string(wanted));
        }
    };
    expect(match_->stakes, 1, "the stake was taken");
    expect(match_->payouts, won ? 1 : 0, "the winnings were paid");
    expect(match_->experienceSaves, rounds, "round experience was granted");
    expect(match_->roundsCounted, rounds, "rounds were counted in the statistics");
    expect(match_->winsCounted, won ? 1 : 0, "the win was counted");
    ++audit_.matchesClosed;
    if (won) ++audit_.matchesWon;
    match_.reset();
}

SaveAudit Auditor::finish() {
    save_ = "at the end";
    if (match_) fault(matchName() + " is still open");
    if (matchesCounted_ != matchesOpened_) {
        fault(std::to_string(matchesCounted_) + " matches counted as started for " +
              std::to_string(matchesOpened_) + " opened");
    }
    return audit_;
}

}  // namespace

SaveAudit auditSaves(const std::vector<Save>& saves) {
    Auditor auditor;
    for (const Save& save : saves) auditor.take(save);
    return auditor.finish();
}

}  // namespace killtest
