/*
 * Converts a player's displayed data to and from a JSON object, and generates computer opponents.
 * An opponent's badge is drawn from a range around the player's badge, and the level from the
 * range of the badge just drawn, so the badge has to be settled first.
 */
#include "model/user_gen_info.h"

#include <cstdio>

#include "model/record_fields.h"
#include "model/stat_data.h"
#include "platform/services/random.h"

namespace model {

namespace {

const json::fields<user_gen_info, 4> kFields{{
    {"level", &user_gen_info::level},
    {"badge", &user_gen_info::badge},
    {"name", &user_gen_info::name},
    {"avatar", &user_gen_info::avatar},
}};

}  // namespace

user_gen_info::user_gen_info(const rapidjson::Value& object) {
    json::read_fields(*this, object, kFields);
}

void user_gen_info::save(rapidjson::Value& object,
                         rapidjson::Document::AllocatorType& allocator) const {
    json::write_fields(*this, object, allocator, kFields);
}

}  // namespace model

namespace tests {

namespace {

struct draw_range {
    int low;
    int high;
};

// The opponent's badge stays within one grade of the player's.
draw_range opponent_badges(int player_badge) {
    switch (player_badge) {
        case 2:
            return {1, 3};
        case 3:
            return {2, 4};
        case 4:
            return {3, 4};
        // Badge 1 and any value outside 2..4 end here and meet an opponent of badge 1.
        default:
            return {1, 1};
    }
}

// The ranges overlap on purpose of play: level 35 can come with badge 2, 3 or 4.
draw_range opponent_levels(int badge) {
    switch (badge) {
        case 2:
            return {10, 40};
        case 3:
            return {20, 100};
        case 4:
            return {30, 200};
        default:
            return {1, 10};
    }
}

int draw(draw_range range) {
    return engine::Random::uniformInt(range.low, range.high);
}

}  // namespace

model::user_gen_info get_ugi() {
    char name[32];
    std::snprintf(name, sizeof name, "Agent_%d", engine::Random::uniformInt(1, 1000));
    char avatar[32];
    std::snprintf(avatar, sizeof avatar, "avatars/%d.png", engine::Random::uniformInt(1, 12));
    // A player with badge 4 draws from 3..4; if 3 comes out, the level below is drawn from
    // 20..100.
    const int badge = draw(opponent_badges(model::stat_data().get_badge_level()));
    // The constructor takes the avatar before the name; both are strings, so a swap would still
    // compile.
    return {draw(opponent_levels(badge)), badge, avatar, name};
}

}  // namespace tests
