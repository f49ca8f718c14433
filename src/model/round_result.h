#pragma once

#include <rapidjson/document.h>

#include "table/board_state.h"

namespace model {

// The outcome of one finished round, kept for the whole match so that the
// end screen can replay every round as experience.
struct round_result {
    round_result() = default;
    round_result(int state_, int doubling_factor_, float room_factor_)
        : state(state_), doubling_factor(doubling_factor_), room_factor(room_factor_) {}
    // Reads the members of a JSON object; missing ones read as 0.
    explicit round_result(const rapidjson::Value& object);

    void save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;

    // A BOARD_STATE.
    int state = BOARD_IN_PLAY;
    // Power of two of the doubling cube at the end of the round.
    int doubling_factor = 0;
    float room_factor = 0.0f;
};

}  // namespace model
