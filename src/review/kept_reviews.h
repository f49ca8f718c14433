#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/match_review.h"
#include "model/match_record.h"

// The reviews of the recorded matches, kept in a scrambled document of
// their own and replaced atomically like every other. Only the analyser's
// figures are kept: the positions, IDs and plays come from replaying the
// record, so a kept review is a small fraction of its record.
namespace review {

inline constexpr char kReviewsDocument[] = "match_reviews.json";
// As many as the finished matches kept.
inline constexpr std::size_t kReviewsKept = 50;

// One action's figures: whether it was judged, the equities in millionths,
// the analyser's cube advice and its best play where it differs.
struct KeptAction {
    bool judged = false;
    bool takeAdvised = true;
    int cubeAdvice = 0;
    int playedEquity = 0;
    int bestEquity = 0;
    int luck = 0;
    // A roll after a missed double, and the equities of not doubling and of
    // doubling there.
    bool missedDouble = false;
    int noDoubleEquity = 0;
    int doubleEquity = 0;
    // Empty when the play made was the best.
    std::vector<model::match_record::step> best;
};

struct KeptReview {
    std::string key;
    // The player's luck over the match (millionths), and whether it is
    // counted in the statistics yet.
    int playerLuck = 0;
    bool luckCounted = false;
    std::vector<std::vector<KeptAction>> games;
};

// The kept reviews, oldest first; a damaged document reads as none kept,
// a damaged entry is left out.
std::vector<KeptReview> read_kept_reviews();
// Rewrites the document with the last kReviewsKept of `reviews`.
void write_kept_reviews(const std::vector<KeptReview>& reviews);

// The figures of a review to keep.
KeptReview kept_of(const analysis::MatchReview& reviewed);
// The review of the record from its kept figures; nothing when they do not
// fit the record (another match, or figures out of bounds).
std::optional<analysis::MatchReview> restored(const model::match_record::record& match,
                                              const KeptReview& kept);

}  // namespace review
