#pragma once

// Sprite sheets that screens of more than one floor load.
namespace sheets {

// The pictures that the market, the end screen, the bet selection and the
// settings share: the items' thumbnails and the boxes, bars and buttons
// around them.
inline constexpr const char* kGameItems = "game_items.plist";

}  // namespace sheets
