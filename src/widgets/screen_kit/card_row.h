#pragma once

#include <vector>

#include "platform/engine/geometry.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

// The row of cards the market and the daily reward scroll through.
namespace card_row {

// The horizontal centres of n cards in a view of that size, as fractions of
// its width, left to right. One slot is 0.72 of the view's height; a row
// narrower than the view is centred in it, a wider one starts at its left
// edge.
std::vector<float> centres(int count, float viewWidth, float viewHeight);

// A horizontal scroll view of that size, that bounces and shows no scroll
// bar; it shows its cards clipped to itself.
engine::ScrollView* create_view(const engine::Size& size);
// The same as wide as the screen and `height` high.
engine::ScrollView* create_view(float height);

// The tallest view of that width whose row of n cards fits it unscrolled.
float height_to_fit(int count, float viewWidth);

// Lays the cards out in the view: each anchored at its middle, scaled to
// heightShare of the view's height, at its centre of the row and half-way up;
// the container gets the row's size. With rightToLeft the first card takes
// the right end of the row, and a row wider than the view shows that end. A
// view without width takes the cards unplaced.
void fill(engine::ScrollView* view, const std::vector<engine::Node*>& cards, float heightShare,
          bool rightToLeft);

}  // namespace card_row
