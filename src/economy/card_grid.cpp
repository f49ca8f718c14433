/*
 * Works out a grid by trying every column count from one to the number of cards and keeping the
 * one with the widest card, then places the centres row by row.
 */
#include "economy/card_grid.h"

#include <algorithm>

namespace card_grid {

Layout arrange(int count, const engine::Rect& area, float aspect, float gap, bool panelOnRight) {
    Layout layout;
    if (count <= 0 || area.size.width <= 0 || area.size.height <= 0 || aspect <= 0) return layout;
    int columns = 1;
    for (int tried = 1; tried <= count; ++tried) {
        // Rounded up: 5 cards in 3 columns need (5 + 2) / 3 = 2 rows.
        const int rows = (count + tried - 1) / tried;
        // The cell's height, divided by the aspect, limits the width as well.
        const float width = std::min(area.size.width / static_cast<float>(tried),
                                     area.size.height / static_cast<float>(rows) / aspect);
        // On a tie the arrangement with fewer columns stays.
        if (width > layout.cardWidth) {
            layout.cardWidth = width;
            columns = tried;
        }
    }
    const int rows = (count + columns - 1) / columns;
    const float cellWidth = area.size.width / static_cast<float>(columns);
    const float cellHeight = area.size.height / static_cast<float>(rows);
    for (int k = 0; k < count; ++k) {
        const int row = k / columns;
        // With 5 cards in 3 columns the second row holds 2, so its first centre lies 0.5 + 0 + 0.5
        // = 1 cell from the panel's side.
        const int inRow = std::min(columns, count - row * columns);
        const int column = k % columns;
        // Centred: a short row starts half its missing cells in.
        const float fromPanel =
            (static_cast<float>(columns - inRow) / 2 + static_cast<float>(column) + 0.5f) *
            cellWidth;
        const float x = panelOnRight ? area.getMaxX() - fromPanel : area.getMinX() + fromPanel;
        const float y = area.getMinY() + (static_cast<float>(row) + 0.5f) * cellHeight;
        layout.centres.push_back({x, y});
    }
    // Only the card shrinks; the centres stay in the middle of their cells.
    layout.cardWidth *= 1 - gap;
    return layout;
}

}  // namespace card_grid
