#pragma once

namespace model {

// Whether a match is open and must be resumed at the next start, kept in
// "saved_game_data.json" apart from the rest of the saved match so that a
// reader needs nothing else.
class saved_game_data {
  public:
    // Loads the document; anything but a readable "active": true means no
    // open match.
    saved_game_data();

    void save() const;

    bool active = false;
};

}  // namespace model
