// The renderer of headless runs: pictures held at their size, every draw
// list read and checked, nothing drawn or saved.

#include "platform/sdl/headless_render_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/sdl/picture_prefetch.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

using engine::Color4B;
using engine::Vertex2D;
using engine::sdl::HeadlessRenderBackend;

// The corners go round the rectangle, starting at its origin, with texture coordinates from 0 to
// 1. The index list below relies on this order.
std::vector<Vertex2D> quad(float x, float y, float w, float h) {
    return {{x, y, {}, 0, 0}, {x + w, y, {}, 1, 0}, {x + w, y + h, {}, 1, 1}, {x, y + h, {}, 0, 1}};
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Covers both ways to get a texture, from a file and from pixels in memory. Nothing is drawn, but
// sizes must be real because layout depends on them, and bad input must fail as it would with a
// drawing renderer.
TEST(HeadlessRenderBackendTest, HoldsPicturesAtTheirSizeAndRefusesWhatADrawingOneRefuses) {
    testing_support::TempWritableDir dir;
    HeadlessRenderBackend backend(320, 180);
    const std::string png =
        testing_support::writePicture(dir.path() + "picture.png", 24, 10, [](int, int) {
            return Color4B{9, 9, 9, 255};
        });
    const engine::TexturePtr loaded = backend.loadTexture(png);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixelWidth(), 24);
    EXPECT_EQ(loaded->pixelHeight(), 10);
    EXPECT_FALSE(backend.loadTexture(dir.path() + "missing.png"));

    // A picture decoded ahead is taken by its texture, not held aside.
    engine::sdl::PicturePrefetch::start(png);
    ASSERT_TRUE(backend.loadTexture(png));
    // Taking it now finds nothing, because the load above already used up the prepared picture.
    // One left behind would hold its memory for the rest of the run.
    EXPECT_EQ(engine::sdl::PicturePrefetch::take(png), nullptr);

    // Six pixels fill the 3 by 2 texture exactly.
    const std::vector<std::uint32_t> pixels(6, 0xFFFFFFFF);
    const engine::TexturePtr made = backend.createTexture(3, 2, pixels.data());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->pixelWidth(), 3);
    EXPECT_FALSE(backend.createTexture(0, 2, pixels.data()));
    EXPECT_FALSE(backend.createTexture(3, 2, nullptr));
    // The width alone is reason to refuse; the call must fail without reading 20000 pixels from an
    // array of six.
    EXPECT_FALSE(backend.createTexture(20000, 1, pixels.data()));

    int width = 0, height = 0;
    backend.outputSize(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);
}

TEST(HeadlessRenderBackendTest, ReadsEveryDrawListAndChecksItsIndices) {
    HeadlessRenderBackend backend(320, 180);
    const std::uint32_t white = 0xFFFFFFFF;
    const engine::TexturePtr texture = backend.createTexture(1, 1, &white);
    ASSERT_TRUE(texture);

    backend.beginFrame(Color4B{});
    const auto first = quad(10, 20, 30, 40);
    // The half pixel in x is there to test how the bounds are rounded.
    const auto second = quad(100.5f, 5, 20, 10);
    backend.drawTriangles(texture.get(), first.data(), 4, kQuadIndices, 6,
                          engine::BlendMode::Alpha);
    // No texture is a valid choice, and this list counts like the first.
    backend.drawTriangles(nullptr, second.data(), 4, kQuadIndices, 6, engine::BlendMode::Additive);
    // Indices past the vertices, a count that is no whole triangle, and no
    // index list for a vertex count that is none either.
    const int outside[3] = {0, 1, 4};
    backend.drawTriangles(texture.get(), first.data(), 4, outside, 3, engine::BlendMode::Alpha);
    // The first three indices would make a whole triangle, but the list is refused as a unit and
    // adds nothing to the triangle count.
    backend.drawTriangles(texture.get(), first.data(), 4, kQuadIndices, 5,
                          engine::BlendMode::Alpha);
    backend.drawTriangles(texture.get(), first.data(), 4, nullptr, 0, engine::BlendMode::Alpha);
    backend.endFrame();

    EXPECT_EQ(backend.totals().frames, 1);
    // Two accepted quads of two triangles each.
    EXPECT_EQ(backend.totals().triangles, 4);
    EXPECT_EQ(backend.totals().refused, 3);
    const engine::PixelRect bounds = backend.lastFrameBounds();
    EXPECT_EQ(bounds.x, 10);
    EXPECT_EQ(bounds.y, 5);
    // The quads span x from 10 to 120.5, rounded outward to 121, which makes 111. In y they span 5
    // to 60, which makes 55.
    EXPECT_EQ(bounds.width, 111);
    EXPECT_EQ(bounds.height, 55);

    // A frame that hands nothing over has no bounds.
    backend.beginFrame(Color4B{});
    backend.endFrame();
    // The totals add up over all frames, while the bounds belong to the latest frame only.
    EXPECT_EQ(backend.totals().frames, 2);
    EXPECT_EQ(backend.lastFrameBounds().width, 0);
}

TEST(HeadlessRenderBackendTest, RefusesAScreenshotAndWritesNoFile) {
    testing_support::TempWritableDir dir;
    HeadlessRenderBackend backend(32, 32);
    backend.beginFrame(Color4B{});
    backend.endFrame();
    // A frame has been completed, so the refusal is not for want of one. The caller gets false and
    // no empty file that could pass for a picture.
    EXPECT_FALSE(backend.saveScreenshot(dir.path() + "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "shot.png"));
}

}  // namespace
