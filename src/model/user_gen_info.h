#pragma once

#include <rapidjson/document.h>

#include <string>
#include <utility>

namespace model {

// A player as the table shows them: the human player or the generated
// computer opponent.
struct user_gen_info {
    user_gen_info() = default;
    user_gen_info(int level_, int badge_, std::string avatar_, std::string name_)
        : level(level_), badge(badge_), avatar(std::move(avatar_)), name(std::move(name_)) {}
    // Reads the members of a JSON object; missing ones read as 0 or "".
    explicit user_gen_info(const rapidjson::Value& object);

    void save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;

    int level = 0;
    // Badge level 1..4.
    int badge = 0;
    // Picture path of the "avatars/N.png" form.
    std::string avatar;
    std::string name;
};

}  // namespace model

namespace tests {

// A fresh computer opponent whose badge and level follow the player's badge.
model::user_gen_info get_ugi();

}  // namespace tests
