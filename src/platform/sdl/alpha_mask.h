#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render_backend.h"

namespace engine::sdl {

// A coverage mask, one byte per pixel, on which a label's layers (body,
// outline, shadow) are drawn before they are coloured and stacked.
class AlphaMask {
  public:
    AlphaMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const {
        return coverage_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                         static_cast<size_t>(x)];
    }
    // Raises the pixel to `value`; coordinates outside the mask are ignored.
    void raise(int x, int y, std::uint8_t value);
    // The pixel-wise maximum of both masks (same size).
    void merge(const AlphaMask& other);
    // Three box blurs in a row, close to a gaussian of the same radius.
    void blur(int radius);

  private:
    void boxBlurRows(int radius);
    void boxBlurColumns(int radius);

    int width_;
    int height_;
    std::vector<std::uint8_t> coverage_;
};

// Straight-alpha RGBA pixels (byte order r, g, b, a) of the given size.
class RgbaCanvas {
  public:
    RgbaCanvas(int width, int height);
    // Lays `color`, weighted by the mask, over what is drawn so far; the mask
    // is shifted by (dx, dy) pixels.
    void paint(const AlphaMask& mask, int dx, int dy, Color4B color);
    std::vector<std::uint32_t> takePixels() { return std::move(pixels_); }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine::sdl
