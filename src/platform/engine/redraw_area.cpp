/*
 * Does the rectangle arithmetic for partial redraws and keeps the list of areas to draw again.
 * Rectangles are half open: the right and bottom edges are not part of them. add keeps the stored
 * rectangles apart from one another, and pixelCount relies on that to count no pixel twice.
 */
#include "platform/engine/redraw_area.h"

#include <algorithm>

namespace engine {

namespace {

// Rectangles this close are drawn as one: each pass sets up every draw
// command that crosses it again.
constexpr int kMergeGap = 8;

long long pixelsOf(const PixelRect& rect) {
    // Widened before multiplying, so a large area does not overflow an int.
    return isEmpty(rect) ? 0 : static_cast<long long>(rect.width) * rect.height;
}

bool near(const PixelRect& a, const PixelRect& b) {
    // Strict comparisons: beside a rectangle spanning 0..10, one starting at 17 is near and one
    // starting at 18 is not.
    return a.x - kMergeGap < b.x + b.width && b.x - kMergeGap < a.x + a.width &&
           a.y - kMergeGap < b.y + b.height && b.y - kMergeGap < a.y + a.height;
}

}  // namespace

bool isEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return PixelRect{};
    return PixelRect{left, top, right - left, bottom - top};
}

PixelRect enclosing(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle's position must not count, or a default one would stretch the result to
    // the origin.
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return PixelRect{left, top, right - left, bottom - top};
}

void RedrawArea::add(const PixelRect& rect) {
    if (isEmpty(rect)) return;
    PixelRect grown = rect;
    // A merged rectangle may reach others it did not reach before.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (!near(rects_[i], grown)) continue;
            grown = enclosing(grown, rects_[i]);
            // Erasing shifts the later entries, so the scan starts over with the grown rectangle.
            // Each merge removes one entry, so the loop ends.
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects_.push_back(grown);
}

void RedrawArea::clipTo(int width, int height) {
    const PixelRect output{0, 0, width, height};
    std::vector<PixelRect> kept;
    for (const PixelRect& rect : rects_) {
        const PixelRect inside = intersection(rect, output);
        if (!isEmpty(inside)) kept.push_back(inside);
    }
    rects_ = std::move(kept);
}

long long RedrawArea::pixelCount() const {
    long long total = 0;
    for (const PixelRect& rect : rects_) total += pixelsOf(rect);
    return total;
}

}  // namespace engine
