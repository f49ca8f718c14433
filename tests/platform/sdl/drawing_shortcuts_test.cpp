// The renderer's shortcuts (one-colour rectangles filled, opaque pictures
// copied unblended, large stretched pictures kept stretched) set exactly
// the pixels that the plain way of drawing them sets.

#include <cstdint>
#include <string>
#include <vector>

#include "offscreen_fixture.h"

namespace {

using engine::Color4B;

class DrawingShortcutsTest : public sdl_testing::OffscreenTest {
  protected:
    // The same quad as drawQuad, cut along its other diagonal: no renderer
    // shortcut takes it, so it is rasterised as two triangles.
    void drawAsTriangles(const engine::Texture* texture, float x, float y, float w, float h,
                         Color4B color) {
        const engine::Vertex2D v[4] = {{x, y, color, 0, 0},
                                       {x + w, y, color, 1, 0},
                                       {x + w, y + h, color, 1, 1},
                                       {x, y + h, color, 0, 1}};
        const int indices[6] = {1, 2, 3, 1, 3, 0};
        backend_->drawTriangles(texture, v, 4, indices, 6, engine::BlendMode::Alpha);
    }

    static int differing(const sdl_testing::Image& a, const sdl_testing::Image& b) {
        if (a.width != b.width || a.height != b.height) return -1;
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            count += a.pixels[i] == b.pixels[i] ? 0 : 1;
        return count;
    }

    std::string patterned(const std::string& name, int width, int height, std::uint8_t alpha) {
        return sdl_testing::writePicture(file(name), width, height, [alpha](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(x * 37 % 256),
                           static_cast<std::uint8_t>(y * 53 % 256),
                           static_cast<std::uint8_t>((x + y) * 11 % 256),
                           x == 3 && y == 2 ? alpha : std::uint8_t{255}};
        });
    }
};

TEST_F(DrawingShortcutsTest, AOneColourRectangleFillsTheSamePixelsAsItsTriangles) {
    struct Case {
        float x, y, w, h;
        Color4B color;
    };
    // Whole and fractional corners, reaching out of the output, opaque and
    // see-through.
    const Case cases[] = {
        {10, 10, 40, 30, {200, 40, 90, 255}},
        {10.3f, 7.8f, 33.4f, 21.5f, {0, 90, 200, 255}},
        {-5.5f, 60.2f, 70.7f, 80, {30, 220, 60, 255}},
        {20.6f, 30.4f, 100.2f, 50.9f, {10, 10, 10, 220}},
        {120.5f, 0.5f, 50, 20.5f, {250, 250, 100, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        backend_->beginFrame(Color4B{60, 70, 80, 255});
        drawAsTriangles(nullptr, c.x, c.y, c.w, c.h, c.color);
        const auto triangles = present();
        backend_->beginFrame(Color4B{60, 70, 80, 255});
        drawQuad(nullptr, c.x, c.y, c.w, c.h, c.color);
        const auto filled = present();
        EXPECT_EQ(differing(filled, triangles), 0);
    }
}

TEST_F(DrawingShortcutsTest, APictureIsOpaqueOnlyWhenEveryPixelIs) {
    const auto opaque = backend_->loadTexture(patterned("opaque.png", 8, 6, 255));
    const auto almost = backend_->loadTexture(patterned("almost.png", 8, 6, 254));
    ASSERT_TRUE(opaque && almost);
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_FALSE(almost->isOpaque());
    // Drawn unblended, the opaque one shows as the other, which is blended,
    // but where its one see-through texel lands: one to one, tinted, and as
    // triangles.
    auto draw = [this](const engine::Texture* texture) {
        backend_->beginFrame(Color4B{200, 0, 0, 255});
        drawQuad(texture, 10, 20, 8, 6, Color4B{255, 255, 255, 255});
        drawQuad(texture, 30, 20, 8, 6, Color4B{255, 200, 100, 255});
        drawAsTriangles(texture, 50.5f, 20, 8, 6, Color4B{255, 255, 255, 255});
        return present();
    };
    const auto unblended = draw(opaque.get());
    const auto blended = draw(almost.get());
    int differ = 0;
    for (int y = 0; y < unblended.height; ++y) {
        for (int x = 0; x < unblended.width; ++x) {
            if (unblended.at(x, y) == blended.at(x, y)) continue;
            ++differ;
            // Where that texel lands: once in each copy, on two by two
            // pixels of the triangles.
            const bool texel = (x == 13 || x == 33 || x == 53 || x == 54) && (y == 22 || y == 23);
            EXPECT_TRUE(texel) << "at " << x << ", " << y;
            const Color4B u = unblended.at(x, y);
            EXPECT_PIXEL(blended, x, y, (Color4B{u.r, u.g, u.b, blended.at(x, y).a}), 1);
        }
    }
    EXPECT_LE(differ, 6);
}

TEST_F(DrawingShortcutsTest, ALargeStretchedPictureShowsTheSameFromItsKeptCopy) {
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{100}}) {
        SCOPED_TRACE(alpha);
        const std::string name = "p" + std::to_string(alpha);
        const auto picture = backend_->loadTexture(patterned(name + ".png", 13, 9, alpha));
        const auto tinted = backend_->loadTexture(patterned(name + "t.png", 7, 11, alpha));
        ASSERT_TRUE(picture && tinted);
        std::vector<sdl_testing::Image> frames;
        // The first frame stretches it as it draws; then the copy is made
        // and drawn from, also where the picture reaches out of the output.
        for (int frame = 0; frame < 3; ++frame) {
            backend_->beginFrame(Color4B{0, 40, 0, 255});
            drawQuad(picture.get(), -7.6f, 3.3f, 171.5f, 130.2f, Color4B{255, 255, 255, 255});
            drawQuad(tinted.get(), 20.2f, 10.7f, 140.1f, 100.6f, Color4B{200, 255, 120, 170});
            frames.push_back(present());
        }
        EXPECT_EQ(differing(frames[1], frames[0]), 0);
        EXPECT_EQ(differing(frames[2], frames[0]), 0);
    }
}

}  // namespace
