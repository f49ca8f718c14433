#pragma once

#include <vector>

#include "platform/engine/render_backend.h"

namespace engine {

bool isEmpty(const PixelRect& rect);
// Empty when they do not overlap.
PixelRect intersection(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect enclosing(const PixelRect& a, const PixelRect& b);

// The parts of the picture a frame draws again: rectangles of output
// pixels, merged where they overlap or lie so close that one pass over both
// costs less than two.
class RedrawArea {
  public:
    void add(const PixelRect& rect);
    // Keeps only what lies on an output of that size.
    void clipTo(int width, int height);

    bool empty() const { return rects_.empty(); }
    const std::vector<PixelRect>& rects() const { return rects_; }
    long long pixelCount() const;

  private:
    std::vector<PixelRect> rects_;
};

}  // namespace engine
