/*
 * Draws into the offscreen output and checks single pixels of the frame read back, covering
 * blending, clipping, orientation, screenshots and picture loading. Most tests load or create a
 * texture, begin a frame with a background colour, draw quads, and let present() end the frame and
 * return its picture. The others cover refused input, textures that outlive their backend, and
 * pictures decoded ahead of their use.
 */
#include <cstring>
#include <fstream>
#include <utility>

#include "offscreen_fixture.h"
#include "platform/sdl/picture_prefetch.h"

namespace {

using engine::Color4B;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class RenderBackendTest : public sdl_testing::OffscreenTest {};

TEST_F(RenderBackendTest, SpriteShowsItsColourAtTheCentreAndIsTransparentOutside) {
    // A red disc on a transparent square.
    const std::string png = sdl_testing::writePicture(file("disc.png"), 32, 32, [](int x, int y) {
        // A disc of radius 10 around (16, 16).
        const int dx = x - 16, dy = y - 16;
        return dx * dx + dy * dy < 100 ? kRed : Color4B{0, 0, 0, 0};
    });
    engine::TexturePtr texture = backend_->loadTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), 32);
    EXPECT_EQ(texture->pixelHeight(), 32);

    backend_->beginFrame(kBlue);
    // Drawn at twice its size, so the disc's centre lands on (40 + 32, 20 + 32) = (72, 52). The
    // pixel at (44, 24) shows texel (2, 2), well outside the disc.
    drawQuad(texture.get(), 40, 20, 64, 64);
    const auto frame = present();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_PIXEL(frame, 72, 52, kRed, 3);
    // Inside the quad but outside the disc the picture is transparent.
    EXPECT_PIXEL(frame, 44, 24, kBlue, 3);
    EXPECT_PIXEL(frame, 10, 10, kBlue, 3);
}

TEST_F(RenderBackendTest, BlendsStraightAlphaAndTintsByVertexColour) {
    std::vector<std::uint32_t> halfWhite(4 * 4);
    for (auto& pixel : halfWhite) {
        // Copying bytes fixes the order in memory as red, green, blue, alpha, whatever the
        // machine's byte order.
        const std::uint8_t bytes[4] = {255, 255, 255, 128};
        std::memcpy(&pixel, bytes, 4);
    }
    auto texture = backend_->createTexture(4, 4, halfWhite.data());
    ASSERT_TRUE(texture);
    backend_->beginFrame(kBlack);
    drawQuad(texture.get(), 0, 0, 40, 40);
    // The vertex colour multiplies the texture's, so only red is left of the white, still at half
    // strength.
    drawQuad(texture.get(), 50, 0, 40, 40, Color4B{255, 0, 0, 255});
    // Without a texture the quad is filled with its vertex colour.
    drawQuad(nullptr, 100, 0, 40, 40, Color4B{0, 255, 0, 255});
    const auto frame = present();
    // White at alpha 128 over black: 255 * 128 / 255 = 128.
    EXPECT_PIXEL(frame, 20, 20, (Color4B{128, 128, 128, 255}), 4);
    EXPECT_PIXEL(frame, 70, 20, (Color4B{128, 0, 0, 255}), 4);
    EXPECT_PIXEL(frame, 120, 20, (Color4B{0, 255, 0, 255}), 3);
}

TEST_F(RenderBackendTest, AdditiveBlendingAddsUp) {
    const std::uint32_t white = 0xFFFFFFFF;
    auto texture = backend_->createTexture(1, 1, &white);
    ASSERT_TRUE(texture);
    backend_->beginFrame(Color4B{100, 0, 0, 255});
    // Channels add to the background: red 100 + 100 = 200 and green 0 + 50 = 50. The quad without
    // a texture must come out the same.
    drawQuad(texture.get(), 0, 0, 80, 80, Color4B{100, 50, 0, 255}, engine::BlendMode::Additive);
    drawQuad(nullptr, 80, 0, 80, 80, Color4B{100, 50, 0, 255}, engine::BlendMode::Additive);
    const auto frame = present();
    EXPECT_PIXEL(frame, 40, 40, (Color4B{200, 50, 0, 255}), 3);
    EXPECT_PIXEL(frame, 120, 40, (Color4B{200, 50, 0, 255}), 3);
}

TEST_F(RenderBackendTest, ReadsJpegPictures) {
    const std::string jpg = sdl_testing::writePicture(file("green.jpg"), 16, 16, [](int, int) {
        return Color4B{0, 200, 0, 255};
    });
    auto texture = backend_->loadTexture(jpg);
    ASSERT_TRUE(texture);
    backend_->beginFrame(kBlack);
    drawQuad(texture.get(), 0, 0, 32, 32);
    const auto frame = present();
    // A wider tolerance than for PNG pictures, because JPEG does not keep colours exactly.
    EXPECT_PIXEL(frame, 16, 16, (Color4B{0, 200, 0, 255}), 8);
}

TEST_F(RenderBackendTest, ClipRectangleLimitsDrawingAndLifts) {
    backend_->beginFrame(kBlack);
    // Covers x 20 to 59 and y 30 to 49. The two black checks below lie to its left and beneath it.
    const engine::PixelRect clip{20, 30, 40, 20};
    backend_->setClip(&clip);
    drawQuad(nullptr, 0, 0, kWidth, kHeight, kRed);
    // A null rectangle lifts the clip, so the blue quad outside it is drawn.
    backend_->setClip(nullptr);
    drawQuad(nullptr, 100, 100, 10, 10, kBlue);
    const auto frame = present();
    EXPECT_PIXEL(frame, 40, 40, kRed, 3);
    EXPECT_PIXEL(frame, 10, 40, kBlack, 3);
    EXPECT_PIXEL(frame, 40, 60, kBlack, 3);
    EXPECT_PIXEL(frame, 105, 105, kBlue, 3);
}

TEST_F(RenderBackendTest, ClippedPicturesKeepTheirTextureCoordinates) {
    // Left half red, right half blue, stretched over the whole output and
    // cut by a clip rectangle across the middle.
    const std::string png = sdl_testing::writePicture(
        file("halves.png"), 32, 32, [](int x, int) { return x < 16 ? kRed : kBlue; });
    auto texture = backend_->loadTexture(png);
    ASSERT_TRUE(texture);
    backend_->beginFrame(kBlack);
    // The colours meet at x = 80 on the output, inside the clip's 60 to 99, so both show: red at
    // 65 and blue at 95.
    const engine::PixelRect clip{60, 30, 40, 20};
    backend_->setClip(&clip);
    drawQuad(texture.get(), 0, 0, kWidth, kHeight);
    const auto frame = present();
    EXPECT_PIXEL(frame, 65, 40, kRed, 3);
    EXPECT_PIXEL(frame, 95, 40, kBlue, 3);
    EXPECT_PIXEL(frame, 40, 40, kBlack, 3);
}

TEST_F(RenderBackendTest, RotatedAndMirroredPicturesKeepTheirOrientation) {
    // Quadrants: red top left, blue top right, green bottom left, white
    // bottom right.
    const Color4B kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};
    const std::string png =
        sdl_testing::writePicture(file("quadrants.png"), 32, 32, [&](int x, int y) {
            return y < 16 ? (x < 16 ? kRed : kBlue) : (x < 16 ? kGreen : kWhite);
        });
    auto texture = backend_->loadTexture(png);
    ASSERT_TRUE(texture);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Corners in screen order top-left, top-right, bottom-right, bottom-left
    // of the picture, each placed where the picture's corner should land.
    using Point = std::pair<float, float>;
    // The texture coordinates stay with the argument order, so the positions alone decide how the
    // picture is turned or mirrored.
    auto draw = [&](Point a, Point b, Point c, Point d) {
        const engine::Vertex2D v[4] = {{a.first, a.second, {}, 0, 0},
                                       {b.first, b.second, {}, 1, 0},
                                       {c.first, c.second, {}, 1, 1},
                                       {d.first, d.second, {}, 0, 1}};
        backend_->drawTriangles(texture.get(), v, 4, indices, 6, engine::BlendMode::Alpha);
    };
    backend_->beginFrame(kBlack);
    draw({0, 0}, {40, 0}, {40, 40}, {0, 40});        // upright
    draw({100, 0}, {60, 0}, {60, 40}, {100, 40});    // mirrored left to right
    // The picture's top left goes to the top right at (150, 0), and its bottom left to the top
    // left at (110, 0), hence green at (120, 10).
    draw({150, 0}, {150, 40}, {110, 40}, {110, 0});  // turned a quarter clockwise
    draw({0, 100}, {40, 100}, {40, 60}, {0, 60});    // upside down (mirrored vertically)
    const auto frame = present();
    // Each sample is the middle of a 20 x 20 quadrant, away from the edges where colours could
    // mix.
    EXPECT_PIXEL(frame, 10, 10, kRed, 12);
    EXPECT_PIXEL(frame, 30, 10, kBlue, 12);
    EXPECT_PIXEL(frame, 10, 30, kGreen, 12);
    EXPECT_PIXEL(frame, 70, 10, kBlue, 12);
    EXPECT_PIXEL(frame, 90, 10, kRed, 12);
    EXPECT_PIXEL(frame, 140, 10, kRed, 12);
    EXPECT_PIXEL(frame, 140, 30, kBlue, 12);
    EXPECT_PIXEL(frame, 120, 10, kGreen, 12);
    EXPECT_PIXEL(frame, 10, 90, kRed, 12);
    EXPECT_PIXEL(frame, 10, 70, kGreen, 12);
}

TEST_F(RenderBackendTest, EmptyClipRectangleHidesEverything) {
    backend_->beginFrame(kBlack);
    // A rectangle without area is not the same as null: null lifts the clip, while this lets
    // nothing through.
    const engine::PixelRect empty{20, 20, 0, 0};
    backend_->setClip(&empty);
    drawQuad(nullptr, 0, 0, kWidth, kHeight, kRed);
    const auto frame = present();
    EXPECT_PIXEL(frame, 20, 20, kBlack, 3);
    EXPECT_PIXEL(frame, 80, 60, kBlack, 3);
}

TEST_F(RenderBackendTest, ScreenshotIsAReadablePngOfTheOutput) {
    // Saving fails until a first frame has been presented.
    EXPECT_FALSE(backend_->saveScreenshot(file("none.png"))) << "nothing presented yet";
    backend_->beginFrame(kBlue);
    const auto frame = present();
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_EQ(frame.height, kHeight);
    EXPECT_PIXEL(frame, kWidth - 1, kHeight - 1, kBlue, 3);
    // The folder is not created for the caller; saving into one that does not exist fails.
    EXPECT_FALSE(backend_->saveScreenshot(file("missing-folder/shot.png")));
    int w = 0, h = 0;
    backend_->outputSize(w, h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
}

TEST_F(RenderBackendTest, RefusesDamagedPicturesAndBadGeometry) {
    {
        std::ofstream out(file("broken.png"), std::ios::binary);
        // The file starts with the PNG signature, so it looks like a picture until its contents
        // are read. Binary mode keeps the line ends in the signature as written.
        out << "\x89PNG\r\n\x1a\n this is not really a picture";
    }
    EXPECT_FALSE(backend_->loadTexture(file("broken.png")));
    EXPECT_FALSE(backend_->loadTexture(file("absent.png")));
    const std::uint32_t pixel = 0xFFFFFFFF;
    // No width, no pixels, and a width of 100000. The last has to be refused before any copying,
    // as there is only one pixel behind the pointer.
    EXPECT_FALSE(backend_->createTexture(0, 4, &pixel));
    EXPECT_FALSE(backend_->createTexture(1, 1, nullptr));
    EXPECT_FALSE(backend_->createTexture(100000, 1, &pixel));

    backend_->beginFrame(kBlack);
    // A valid draw of this triangle would turn (10, 10) red, so a black pixel there at the end
    // shows that none of the three calls drew anything.
    const engine::Vertex2D v[3] = {{0, 0, kRed, 0, 0}, {100, 0, kRed, 0, 0}, {0, 100, kRed, 0, 0}};
    const int outOfRange[3] = {0, 1, 7};
    backend_->drawTriangles(nullptr, v, 3, outOfRange, 3, engine::BlendMode::Alpha);
    const int negative[3] = {0, -1, 2};
    backend_->drawTriangles(nullptr, v, 3, negative, 3, engine::BlendMode::Alpha);
    // The two indices used here are valid, but they do not make up a whole triangle.
    backend_->drawTriangles(nullptr, v, 3, outOfRange, 2, engine::BlendMode::Alpha);
    const auto frame = present();
    EXPECT_PIXEL(frame, 10, 10, kBlack, 3);
}

TEST_F(RenderBackendTest, TexturesMayOutliveTheBackend) {
    const std::uint32_t pixel = 0xFFFFFFFF;
    auto texture = backend_->createTexture(1, 1, &pixel);
    ASSERT_TRUE(texture);
    // The texture is still held while its backend and display go. TearDown() resets both pointers
    // again, which does nothing on empty ones.
    backend_.reset();
    display_.reset();
    EXPECT_EQ(texture->pixelWidth(), 1);
    texture.reset();  // must not touch the destroyed renderer (the sanitizers watch)
}

TEST_F(RenderBackendTest, APictureDecodedAheadIsTakenOnceByItsTexture) {
    const std::string png = sdl_testing::writePicture(
        file("logo.png"), 24, 12, [](int x, int) { return x < 12 ? kRed : kBlue; });
    engine::sdl::PicturePrefetch::start(png);
    engine::sdl::PicturePrefetch::start(png);  // started once
    engine::TexturePtr texture = backend_->loadTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), 24);
    // Taking a picture removes it, so a second request finds nothing.
    EXPECT_EQ(engine::sdl::PicturePrefetch::take(png), nullptr);  // the texture took it
    backend_->beginFrame(kBlack);
    drawQuad(texture.get(), 0, 0, 48, 24);
    const auto frame = present();
    // The 24 texels are drawn 48 pixels wide, so the colours meet at x = 24.
    EXPECT_PIXEL(frame, 10, 10, kRed, 3);
    EXPECT_PIXEL(frame, 40, 10, kBlue, 3);

    // A damaged picture decoded ahead fails like one read at once; what no
    // texture takes is freed (the leak checker watches).
    {
        std::ofstream out(file("broken.png"), std::ios::binary);
        out << "\x89PNG\r\n\x1a\n not a picture";
    }
    engine::sdl::PicturePrefetch::start(file("broken.png"));
    EXPECT_FALSE(backend_->loadTexture(file("broken.png")));
    // The picture was taken above, so it can be started again. This time no texture asks for it
    // and discardAll() has to drop it.
    engine::sdl::PicturePrefetch::start(png);
    engine::sdl::PicturePrefetch::discardAll();
    EXPECT_EQ(engine::sdl::PicturePrefetch::take(png), nullptr);
}

}  // namespace
