#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "notation/position_id.h"

namespace notation_testing {

// The Position ID reference vectors (data/position-id-vectors.json): each
// an ID with both sides' checker counts; fails the test when unreadable.
inline rapidjson::Document positionIdVectors() {
    std::ifstream file(BG_POSITION_ID_VECTORS);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document vectors;
    vectors.Parse(text.str().c_str());
    EXPECT_TRUE(vectors.IsArray() && !vectors.Empty()) << "cannot read " << BG_POSITION_ID_VECTORS;
    if (!vectors.IsArray()) vectors.SetArray();
    return vectors;
}

// Well-formed keys of positions no game reaches: sixteen checkers, both
// sides on one point, thirty checkers, and nothing left on the board.
inline std::vector<notation::PositionKey> impossibleKeys() {
    notation::PositionKey tooMany;
    tooMany.onRoll[5] = 16;
    notation::PositionKey shared;
    shared.notOnRoll[3] = 1;
    shared.onRoll[20] = 1;
    notation::PositionKey thirty;
    thirty.notOnRoll[0] = 30;
    return {tooMany, shared, thirty, notation::PositionKey{}};
}

}  // namespace notation_testing
