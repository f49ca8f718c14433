#pragma once

#include <vector>

#include "platform/engine/geometry.h"

// Where the end screen's unlocked cards stand in the free area beside its
// panel: the arrangement in rows and columns that lets the cards be
// largest, filled from the bottom row up and, in each row, from the side
// nearest the panel; a row left short is centred.
namespace card_grid {

struct Layout {
    // The cards' width; their height is width × the card's aspect.
    float cardWidth = 0;
    // The card centres, in the order of the cards.
    std::vector<engine::Vec2> centres;
};

// `count` cards of that height / width ratio in `area`, each keeping
// `gap` (a share of its cell) free around it; the panel is on the side that
// `panelOnRight` says. No cards for an empty area.
Layout arrange(int count, const engine::Rect& area, float aspect, float gap, bool panelOnRight);

}  // namespace card_grid
