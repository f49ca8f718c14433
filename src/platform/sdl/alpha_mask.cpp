/*
 * Gathers label shapes as single-byte coverage, softens them, and then tints each mask with one
 * colour on a 32-bit canvas. Both classes store rows one after another without padding, so a pixel
 * lies at y * width + x. The order of paint() calls is the stacking order, since each call goes
 * over what is already there. Taking the pixels moves the buffer out, so it has to be the last
 * step.
 */
#include "platform/sdl/alpha_mask.h"

#include <algorithm>

namespace engine::sdl {

AlphaMask::AlphaMask(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      coverage_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

// Keeping the larger value lets shapes overlap in any order: 200 followed by 90 stays 200.
void AlphaMask::raise(int x, int y, std::uint8_t value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto& pixel =
        coverage_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    pixel = std::max(pixel, value);
}

// A mask of another size is ignored, because the same index would mean a different pixel there.
void AlphaMask::merge(const AlphaMask& other) {
    if (other.width_ != width_ || other.height_ != height_) return;
    for (size_t i = 0; i < coverage_.size(); ++i) {
        coverage_[i] = std::max(coverage_[i], other.coverage_[i]);
    }
}

// Each pass spreads coverage by up to `radius` pixels, so three reach 3 * radius: a radius of 2
// needs a margin of 6 pixels, or the soft edge is cut off.
void AlphaMask::blur(int radius) {
    if (radius <= 0 || coverage_.empty()) return;
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurRows(radius);
        boxBlurColumns(radius);
    }
}

namespace {

// One box blur of a line of `count` samples `stride` apart; samples beyond
// the ends count as empty.
void boxBlurLine(std::uint8_t* line, int count, int stride, int radius,
                 std::vector<std::uint8_t>& scratch) {
    // The line is overwritten in place while the window still needs old samples behind it, so the
    // sums read from a copy.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<size_t>(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i) sum += scratch[static_cast<size_t>(i)];
    for (int i = 0; i < count; ++i) {
        // Half the window is added to round to nearest. With radius 1, the samples 0, 255, 0 give
        // a sum of 255 at each position, and (255 + 1) / 3 = 85.
        line[i * stride] = static_cast<std::uint8_t>((sum + window / 2) / window);
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < count) sum += scratch[static_cast<size_t>(entering)];
        if (leaving >= 0) sum -= scratch[static_cast<size_t>(leaving)];
    }
}

}  // namespace

void AlphaMask::boxBlurRows(int radius) {
    std::vector<std::uint8_t> scratch;
    for (int y = 0; y < height_; ++y) {
        boxBlurLine(coverage_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_), width_,
                    1, radius, scratch);
    }
}

void AlphaMask::boxBlurColumns(int radius) {
    std::vector<std::uint8_t> scratch;
    for (int x = 0; x < width_; ++x) {
        // Neighbours in a column lie one row apart, hence the stride of width_.
        boxBlurLine(coverage_.data() + x, height_, width_, radius, scratch);
    }
}

RgbaCanvas::RgbaCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

void RgbaCanvas::paint(const AlphaMask& mask, int dx, int dy, Color4B color) {
    for (int y = 0; y < height_; ++y) {
        const int my = y - dy;
        if (my < 0 || my >= mask.height()) continue;
        for (int x = 0; x < width_; ++x) {
            const int mx = x - dx;
            if (mx < 0 || mx >= mask.width()) continue;
            const int coverage = mask.at(mx, my) * color.a / 255;
            // Beyond saving work, this keeps `alpha` below above zero, and it is the divisor.
            if (coverage == 0) continue;
            std::uint8_t* dst = reinterpret_cast<std::uint8_t*>(
                &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                         static_cast<size_t>(x)]);
            // Straight-alpha "over": the colour channels are weighted by the
            // alpha each layer contributes.
            const int below = dst[3] * (255 - coverage) / 255;
            // The sum stays within 255, as `below` is at most 255 - coverage. Coverage 128 over an
            // opaque pixel gives 128 + 127 = 255, and a channel of 200 over 100 becomes (200 * 128
            // + 100 * 127) / 255 = 150.
            const int alpha = coverage + below;
            const std::uint8_t source[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c) {
                dst[c] = static_cast<std::uint8_t>((source[c] * coverage + dst[c] * below) / alpha);
            }
            dst[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

}  // namespace engine::sdl
