#pragma once

namespace engine {
class Sprite;
}  // namespace engine

namespace pieces {

// The board picture of the preference; the first board when that one is
// missing; with no board picture at all, an empty sprite of the pictures'
// shape, so that every place on it still stands where the table says.
// Null only when no sprite can be made.
engine::Sprite* board_sprite(int board);

}  // namespace pieces
