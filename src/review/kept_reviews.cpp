#include "review/kept_reviews.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "model/storage/json_document.h"
#include "model/storage/json_fields.h"

namespace review {

namespace {

namespace mr = model::match_record;
using model::json::Allocator;

// Money equities lie within -3..3; on the scale of a single game at a match
// score they may reach far beyond where a single game decides little (one
// side a point from the match, the other far behind).
constexpr int kMillion = 1000000;
constexpr int kHighestFigure = 1000 * kMillion;
// A match's luck, summed over its rolls.
constexpr int kHighestLuck = 2000 * kMillion;
constexpr int kHighestAdvice = static_cast<int>(analysis::CubeAction::TooGood);

// An action as one list of integers: flags, the three figures, the cube
// advice, for a missed double its two equities (no double, double), then the
// best play's steps (from, to, hit) where it differs.
enum Flag { kJudged = 1, kTakeAdvised = 2, kMissedDouble = 4 };
constexpr std::size_t kFixed = 5;
constexpr std::size_t kMissedFigures = 2;

int millionths(double value, int highest = kHighestFigure) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::round(value * kMillion);
    return static_cast<int>(std::clamp(scaled, -double(highest), double(highest)));
}

double figure(int value) {
    return static_cast<double>(value) / kMillion;
}

rapidjson::Value action_to_json(const KeptAction& action, Allocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    const int flags = (action.judged ? kJudged : 0) | (action.takeAdvised ? kTakeAdvised : 0) |
                      (action.missedDouble ? kMissedDouble : 0);
    for (int value :
         {flags, action.playedEquity, action.bestEquity, action.luck, action.cubeAdvice}) {
        list.PushBack(value, allocator);
    }
    if (action.missedDouble) {
        list.PushBack(action.noDoubleEquity, allocator).PushBack(action.doubleEquity, allocator);
    }
    for (const mr::step& s : action.best) {
        list.PushBack(s.from, allocator)
            .PushBack(s.to, allocator)
            .PushBack(s.hit ? 1 : 0, allocator);
    }
    return list;
}

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

std::optional<KeptAction> action_of(const rapidjson::Value& list) {
    if (!list.IsArray()) return std::nullopt;
    std::vector<int> values;
    for (const rapidjson::Value& v : list.GetArray()) {
        if (!v.IsInt()) return std::nullopt;
        values.push_back(v.GetInt());
    }
    if (values.empty() || !within(values[0], 0, kJudged | kTakeAdvised | kMissedDouble)) {
        return std::nullopt;
    }
    KeptAction action;
    action.judged = (values[0] & kJudged) != 0;
    action.takeAdvised = (values[0] & kTakeAdvised) != 0;
    action.missedDouble = (values[0] & kMissedDouble) != 0;
    // The fixed part and up to four steps of three.
    const std::size_t fixed = kFixed + (action.missedDouble ? kMissedFigures : 0);
    if (values.size() < fixed || (values.size() - fixed) % 3 != 0 ||
        values.size() > fixed + 3 * 4) {
        return std::nullopt;
    }
    for (std::size_t i = kFixed; i < fixed; ++i) {
        if (!within(values[i], -kHighestFigure, kHighestFigure)) return std::nullopt;
    }
    if (action.missedDouble) {
        action.noDoubleEquity = values[kFixed];
        action.doubleEquity = values[kFixed + 1];
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        if (!within(values[i], -kHighestFigure, kHighestFigure)) return std::nullopt;
    }
    action.playedEquity = values[1];
    action.bestEquity = values[2];
    action.luck = values[3];
    if (!within(values[4], 0, kHighestAdvice)) return std::nullopt;
    action.cubeAdvice = values[4];
    for (std::size_t i = fixed; i < values.size(); i += 3) {
        if (!within(values[i], 0, mr::kBar) || !within(values[i + 1], 0, mr::kBar) ||
            !within(values[i + 2], 0, 1)) {
            return std::nullopt;
        }
        action.best.push_back({values[i], values[i + 1], values[i + 2] == 1});
    }
    return action;
}

std::optional<KeptReview> review_of(const rapidjson::Value& entry) {
    const rapidjson::Value* games = model::json::find_member(entry, "games");
    if (!entry.IsObject() || !games || !games->IsArray()) return std::nullopt;
    KeptReview kept;
    kept.key = model::json::read_string(entry, "key");
    kept.luckCounted = model::json::read_bool(entry, "luck_counted");
    kept.playerLuck = static_cast<int>(model::json::read_integer_within(
        entry, "player_luck", -kHighestLuck, kHighestLuck, kHighestLuck + 1));
    if (kept.playerLuck > kHighestLuck) return std::nullopt;
    if (kept.key.empty()) return std::nullopt;
    for (const rapidjson::Value& game : games->GetArray()) {
        if (!game.IsArray()) return std::nullopt;
        std::vector<KeptAction>& actions = kept.games.emplace_back();
        for (const rapidjson::Value& list : game.GetArray()) {
            std::optional<KeptAction> action = action_of(list);
            if (!action) return std::nullopt;
            actions.push_back(std::move(*action));
        }
    }
    return kept;
}

}  // namespace

std::vector<KeptReview> read_kept_reviews() {
    std::vector<KeptReview> reviews;
    const auto document =
        model::json::read_document(kReviewsDocument, true, rapidjson::kObjectType);
    if (!document) return reviews;
    const rapidjson::Value* list = model::json::find_member(*document, "reviews");
    if (!list || !list->IsArray()) return reviews;
    for (const rapidjson::Value& entry : list->GetArray()) {
        if (std::optional<KeptReview> kept = review_of(entry)) reviews.push_back(std::move(*kept));
    }
    return reviews;
}

void write_kept_reviews(const std::vector<KeptReview>& reviews) {
    rapidjson::Document document(rapidjson::kObjectType);
    Allocator& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    const std::size_t first = reviews.size() > kReviewsKept ? reviews.size() - kReviewsKept : 0;
    for (std::size_t i = first; i < reviews.size(); ++i) {
        const KeptReview& kept = reviews[i];
        rapidjson::Value entry(rapidjson::kObjectType);
        model::json::add_string(entry, "key", kept.key, allocator);
        model::json::add_int(entry, "player_luck", kept.playerLuck, allocator);
        model::json::add_bool(entry, "luck_counted", kept.luckCounted, allocator);
        rapidjson::Value games(rapidjson::kArrayType);
        for (const std::vector<KeptAction>& game : kept.games) {
            rapidjson::Value actions(rapidjson::kArrayType);
            for (const KeptAction& action : game) {
                actions.PushBack(action_to_json(action, allocator), allocator);
            }
            games.PushBack(actions, allocator);
        }
        entry.AddMember("games", games, allocator);
        list.PushBack(entry, allocator);
    }
    document.AddMember("reviews", list, allocator);
    model::json::write_document(kReviewsDocument, document, true,
                                model::json::text_layout::arrays_on_one_line);
}

KeptReview kept_of(const analysis::MatchReview& reviewed) {
    KeptReview kept;
    kept.key = reviewed.key;
    kept.playerLuck = millionths(reviewed.sides[mr::kPlayer].luck, kHighestLuck);
    for (const analysis::GameReview& game : reviewed.games) {
        std::vector<KeptAction>& actions = kept.games.emplace_back();
        for (const analysis::ReviewedAction& action : game.actions) {
            KeptAction& k = actions.emplace_back();
            k.judged = action.judged;
            k.takeAdvised = action.takeAdvised;
            k.cubeAdvice = static_cast<int>(action.cubeAdvice);
            k.playedEquity = millionths(action.playedEquity);
            k.bestEquity = millionths(action.bestEquity);
            k.luck = millionths(action.luck);
            k.missedDouble = action.missedDouble;
            k.noDoubleEquity = millionths(action.noDoubleEquity);
            k.doubleEquity = millionths(action.doubleEquity);
            if (action.best != action.played) k.best = action.best;
        }
    }
    return kept;
}

std::optional<analysis::MatchReview> restored(const mr::record& match, const KeptReview& kept) {
    analysis::MatchReview review = analysis::replay_match(match);
    if (review.key != kept.key || review.games.size() != kept.games.size()) return std::nullopt;
    for (std::size_t g = 0; g < review.games.size(); ++g) {
        std::vector<analysis::ReviewedAction>& actions = review.games[g].actions;
        if (actions.size() != kept.games[g].size()) return std::nullopt;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            analysis::ReviewedAction& action = actions[a];
            const KeptAction& k = kept.games[g][a];
            const bool roll = action.kind == mr::action_kind::roll;
            if (!k.best.empty()) {
                if (!roll) return std::nullopt;
                const BackgammonMove move = analysis::rulesMoveOf(action.side, k.best);
                if (!analysis::isLegalPlay(action.position, action.side, action.dice, move)) {
                    return std::nullopt;
                }
                action.best = k.best;
                action.bestMove = move;
            }
            action.cubeAdvice = static_cast<analysis::CubeAction>(k.cubeAdvice);
            action.takeAdvised = k.takeAdvised;
            action.luck = roll ? figure(k.luck) : 0.0;
            // A missed double is judged only before a roll that could be doubled.
            if (k.missedDouble) {
                if (!action.couldDouble) return std::nullopt;
                analysis::markMissedDouble(action, figure(k.noDoubleEquity),
                                           figure(k.doubleEquity));
            }
            action.judged = k.judged;
            if (k.judged) {
                action.playedEquity = figure(k.playedEquity);
                action.bestEquity = std::max(figure(k.bestEquity), action.playedEquity);
                action.loss = action.bestEquity - action.playedEquity;
                action.quality = analysis::qualityOfLoss(action.loss);
            }
        }
    }
    analysis::summarise(review);
    return review;
}

}  // namespace review
