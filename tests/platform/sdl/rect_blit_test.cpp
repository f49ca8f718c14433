/*
 * Checks which textured quads asRectBlit() can express as a copy of a texel rectangle, with
 * centre, size, angle and flips, and which it turns down with an empty result. The tests start
 * from the same upright quad, changing its corners, texture coordinates, colours or indices where
 * needed.
 */
#include "platform/sdl/rect_blit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vertex2D;

// Both triangles share the diagonal from corner 0 to corner 2.
const int kQuad[6] = {0, 1, 2, 0, 2, 3};

// An upright 40 x 20 picture at (10, 10) showing texels 0..63 x 0..31.
std::vector<Vertex2D> upright() {
    // Corners run from bottom left to bottom right, top right and top left, with y growing
    // downwards.
    return {{10, 30, {}, 0, 1}, {50, 30, {}, 1, 1}, {50, 10, {}, 1, 0}, {10, 10, {}, 0, 0}};
}

TEST(RectBlitTest, UprightQuadBecomesAPlainCopy) {
    const auto v = upright();
    const auto blit = engine::sdl::asRectBlit(v.data(), 4, kQuad, 6, 64, 32);
    ASSERT_TRUE(blit);
    EXPECT_EQ(blit->srcWidth, 64);
    EXPECT_EQ(blit->srcHeight, 32);
    // Halfway between the edges: (10 + 50) / 2 and (10 + 30) / 2.
    EXPECT_FLOAT_EQ(blit->centerX, 30);
    EXPECT_FLOAT_EQ(blit->centerY, 20);
    EXPECT_FLOAT_EQ(blit->width, 40);
    EXPECT_FLOAT_EQ(blit->height, 20);
    EXPECT_NEAR(blit->angle, 0, 1e-4);
    EXPECT_FALSE(blit->flipHorizontal);
    EXPECT_FALSE(blit->flipVertical);
}

TEST(RectBlitTest, SheetFrameSelectsItsTexels) {
    auto v = upright();
    for (auto& p : v) {
        p.u = p.u * 0.25f + 0.5f;  // texels 32..48 of 64
        p.v = p.v * 0.5f;          // texels 0..16 of 32
    }
    const auto blit = engine::sdl::asRectBlit(v.data(), 4, kQuad, 6, 64, 32);
    ASSERT_TRUE(blit);
    EXPECT_EQ(blit->srcX, 32);
    EXPECT_EQ(blit->srcWidth, 16);
    EXPECT_EQ(blit->srcY, 0);
    EXPECT_EQ(blit->srcHeight, 16);
}

TEST(RectBlitTest, AnythingButAPlainRectangleStaysTriangles) {
    struct Case {
        const char* what;
        void (*change)(std::vector<Vertex2D>&);
    };
    // Each change breaks one condition on a fresh quad. The trapezoid's top edge shrinks from 40
    // to 30, the sheared one keeps its length but moves by 8, and the fraction case ends at texel
    // 32.3.
    const Case cases[] = {
        {"tilted in 3D (a trapezoid)",
         [](std::vector<Vertex2D>& v) {
             v[2].x -= 5;
             v[3].x += 5;
         }},
        {"sheared",
         [](std::vector<Vertex2D>& v) {
             v[2].x += 8;
             v[3].x += 8;
         }},
        {"mixed vertex colours", [](std::vector<Vertex2D>& v) { v[1].color.g = 0; }},
        {"a fraction of a texel",
         [](std::vector<Vertex2D>& v) { v[1].u = v[2].u = 0.5f + 0.3f / 64; }},
        {"repeating texture", [](std::vector<Vertex2D>& v) { v[1].u = v[2].u = 2; }},
        {"texture turned inside the quad", [](std::vector<Vertex2D>& v) { v[1].v = 0; }},
        {"collapsed",
         [](std::vector<Vertex2D>& v) {
             for (auto& p : v) p.x = 10;
         }},
    };
    for (const Case& c : cases) {
        auto v = upright();
        c.change(v);
        EXPECT_FALSE(engine::sdl::asRectBlit(v.data(), 4, kQuad, 6, 64, 32)) << c.what;
    }
    const auto v = upright();
    // The same rectangle cut along the other diagonal, from corner 1 to 3, is refused too.
    const int otherCut[6] = {0, 1, 3, 1, 2, 3};
    EXPECT_FALSE(engine::sdl::asRectBlit(v.data(), 4, otherCut, 6, 64, 32));
    EXPECT_FALSE(engine::sdl::asRectBlit(v.data(), 3, kQuad, 3, 64, 32));
    EXPECT_FALSE(engine::sdl::asRectBlit(v.data(), 4, nullptr, 0, 64, 32));
}

}  // namespace
