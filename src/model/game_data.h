#pragma once

#include <cstdint>

namespace model {

// The settings of a match as plain values: the bet and the room, the match
// length, the Crawford and doubling options, the user's colour. They stay
// unchanged while a match is in progress.
struct game_settings {
    std::uint32_t bet = 0;
    int room_id = 0;
    int finish_point = 3;
    bool crawford_active = false;
    bool doubling_active = true;
    bool user_white = true;
};

// The settings of the match being started or played, kept in
// "game_data.json" so that the match scene and a resumed match read the
// same values.
class game_data : public game_settings {
  public:
    // Loads the document or takes the defaults; nothing is written on load.
    game_data();

    void save() const;
};

}  // namespace model
