#include "platform/sdl/rect_blit.h"

#include <cmath>

namespace engine::sdl {

namespace {

// Pixel and texel positions closer than this are the same.
constexpr float kTolerance = 0.02f;

bool sameColor(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool nearlyEqual(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

// A texture coordinate that falls on a texel edge, as that edge's index.
std::optional<int> texelEdge(float coordinate, int size) {
    const float texels = coordinate * static_cast<float>(size);
    const float rounded = std::round(texels);
    if (!nearlyEqual(texels, rounded, kTolerance)) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace

std::optional<RectBlit> asRectBlit(const Vertex2D* v, int vertexCount, const int* indices,
                                   int indexCount, int textureWidth, int textureHeight) {
    // The quad as the engine sends it: corners 0-1-2-3 around, cut along 0-2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (!v || !indices || vertexCount != 4 || indexCount != 6) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        if (indices[i] != kQuad[i]) return std::nullopt;
    }
    for (int i = 1; i < 4; ++i) {
        if (!sameColor(v[i].color, v[0].color)) return std::nullopt;
    }
    // Edge `a` runs from corner 0 to 1 (along u), edge `e` from corner 3 to
    // 0 (along v); the quad must be a rectangle.
    const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y;
    const float ex = v[0].x - v[3].x, ey = v[0].y - v[3].y;
    const float width = std::hypot(ax, ay), height = std::hypot(ex, ey);
    if (width < kTolerance || height < kTolerance) return std::nullopt;
    if (!nearlyEqual(v[0].x + v[2].x, v[1].x + v[3].x, kTolerance) ||
        !nearlyEqual(v[0].y + v[2].y, v[1].y + v[3].y, kTolerance)) {
        return std::nullopt;
    }
    if (std::fabs(ax * ex + ay * ey) > kTolerance * width * height) return std::nullopt;
    // u must change along `a` only, v along `e` only.
    if (!nearlyEqual(v[0].v, v[1].v, 1e-5f) || !nearlyEqual(v[3].u, v[0].u, 1e-5f))
        return std::nullopt;

    const auto u0 = texelEdge(v[0].u, textureWidth), u1 = texelEdge(v[1].u, textureWidth);
    const auto vTop = texelEdge(v[3].v, textureHeight), vBottom = texelEdge(v[0].v, textureHeight);
    if (!u0 || !u1 || !vTop || !vBottom || *u0 == *u1 || *vTop == *vBottom) return std::nullopt;

    RectBlit blit;
    blit.srcX = std::min(*u0, *u1);
    blit.srcWidth = std::abs(*u1 - *u0);
    blit.srcY = std::min(*vTop, *vBottom);
    blit.srcHeight = std::abs(*vBottom - *vTop);
    if (blit.srcX < 0 || blit.srcY < 0 || blit.srcX + blit.srcWidth > textureWidth ||
        blit.srcY + blit.srcHeight > textureHeight) {
        return std::nullopt;  // wrapping texture coordinates
    }
    blit.centerX = (v[0].x + v[2].x) / 2;
    blit.centerY = (v[0].y + v[2].y) / 2;
    blit.width = width;
    blit.height = height;
    blit.angle = std::atan2(ay, ax) * 180.0f / 3.14159265f;
    blit.flipHorizontal = *u1 < *u0;
    // SDL puts the top of the picture on the side that is up once edge `a`
    // points right; a quad whose `e` points the other way is mirrored.
    const bool mirrored = ax * ey - ay * ex < 0;
    blit.flipVertical = (*vBottom < *vTop) != mirrored;
    blit.color = v[0].color;
    return blit;
}

}  // namespace engine::sdl
