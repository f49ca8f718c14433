// A frame drawn in parts over the kept picture shows what a whole frame of
// the same scene shows, on the pixels of the offscreen renderer.

#include <cstdint>
#include <functional>
#include <string>

#include "offscreen_fixture.h"
#include "offscreen_stage.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/sprite.h"

namespace {

using engine::Color4B;
using engine::Vec2;
using engine::Vec3;

// A table-like scene: a magnified patterned background (whose picture a
// part's edge cuts), a lit tilted mesh, a rotated picture, and over them a
// translucent highlight and a group that hands its opacity to two pictures.
class PartialFrameTest : public sdl_testing::OffscreenStageTest {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        startStage(kWidth, kHeight);
        // A fatal assertion inside startStage returns from startStage alone, so the pointer is
        // checked again before it is dereferenced.
        ASSERT_TRUE(renderer_);
        backend_ = &renderer_->backend();
        // The pictures can be written only now, since file() asks the stage for its folder, and
        // they must exist before the sprites below load them by name. Red and green are ramps
        // along x and y: red ends at 19 * 13 = 247, while green wraps at row 9 (261 becomes 5).
        sdl_testing::writePicture(file("pattern.png"), 20, 12, [](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(x * 13 % 256),
                           static_cast<std::uint8_t>(y * 29 % 256),
                           static_cast<std::uint8_t>((x * y * 7 + 40) % 256), 255};
        });
        sdl_testing::writePicture(file("ring.png"), 16, 16, [](int x, int y) {
            // Doubling the coordinates puts the centre between texels 7 and 8, where dx is -1 and
            // 1. Distances are thus in half texels: alpha is 255 strictly between radii 10 and 15
            // and 60 elsewhere, so even the hole and the corners blend with what lies under them.
            const int dx = 2 * x - 15, dy = 2 * y - 15, r = dx * dx + dy * dy;
            return Color4B{255, 230, 120, static_cast<std::uint8_t>(r < 225 && r > 100 ? 255 : 60)};
        });

        scene_->addChild(engine::DirectionalLight::create(Vec3(25, -25, -34), {255, 255, 255}));

        auto* background = engine::Sprite::create("pattern.png");
        background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        // 20 by 12 texels at scale 16 make 320 by 192, which covers the whole output of 320 by
        // 180.
        background->setScale(16);
        scene_->addChild(background);
        auto* mesh = engine::MeshNode::create("square.obj", "pattern.png");
        mesh->setScale(70);
        mesh->setPosition(Vec2(110, 90));
        mesh->setRotation3D(Vec3(25, 35, 10));
        scene_->addChild(mesh);
        auto* turned = engine::Sprite::create("pattern.png");
        turned->setScale(4);
        turned->setRotation(30);
        turned->setPosition(210, 100);
        scene_->addChild(turned);

        highlight_ = ring({150, 95});
        highlight_->setOpacity(200);
        scene_->addChild(highlight_);
        group_ = engine::Node::create();
        // The group draws no picture of its own, so its opacity can reach the pixels only through
        // its two rings.
        group_->setCascadeOpacityEnabled(true);
        group_->addChild(ring({40, 40}));
        group_->addChild(ring({285, 150}));
        scene_->addChild(group_);
        faded_ = ring({60, 140});
        // In the scene from the start but invisible, so that a later case can fade it in without
        // adding a node.
        faded_->setOpacity(0);
        scene_->addChild(faded_);

        scene_->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1), true);
        stage_->run(scene_);
    }

    // The sprite comes back without a parent: the caller adds it to the scene or to the group.
    engine::Sprite* ring(Vec2 at) {
        auto* sprite = engine::Sprite::create("ring.png");
        sprite->setPosition(at);
        sprite->setScale(3);
        sprite->setGlobalZOrder(10);
        return sprite;
    }

    // The frame on screen now, as the last frame left it.
    sdl_testing::Image shown(const std::string& name) {
        const std::string path = file(name);
        // A non-fatal check, because gtest's ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(backend_->saveScreenshot(path));
        return sdl_testing::readPng(path);
    }
    // The same scene drawn whole.
    sdl_testing::Image drawnWhole() {
        // Goes through the stage, not the backend as shown() does; the test checks afterwards that
        // this added no partial frame to the count.
        const std::string path = file("whole.png");
        EXPECT_TRUE(stage_->saveScreenshot(path));
        return sdl_testing::readPng(path);
    }

    // Pixels whose channels differ by more than `tolerance`; the first of
    // them described in `first`.
    static int differing(const sdl_testing::Image& a, const sdl_testing::Image& b, int tolerance,
                         std::string* first = nullptr) {
        // -1 fails both uses below: it is neither above 0 nor equal to 0.
        if (a.width != b.width || a.height != b.height) return -1;
        int count = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (sdl_testing::near(a.at(x, y), b.at(x, y), tolerance)) continue;
                // The count is raised for each mismatch, but the text is written for the first one
                // only, in row order, and only when the caller passed a string.
                if (count++ == 0 && first) {
                    *first = "(" + std::to_string(x) + "," + std::to_string(y) + ") " +
                             sdl_testing::describe(a.at(x, y)) + " against " +
                             sdl_testing::describe(b.at(x, y));
                }
            }
        }
        return count;
    }

    // Borrowed: the renderer was moved into the stage, so this pointer is good only until TearDown
    // resets the stage.
    engine::sdl::SdlRenderBackend* backend_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Node* group_ = nullptr;
    engine::Sprite* faded_ = nullptr;
};

TEST_F(PartialFrameTest, APartialFrameShowsWhatAWholeFrameShows) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases build on each other, since the scene is not reset between them: the colour case
    // runs with the opacity of 110 that the first one left. Reordering them changes what each one
    // tests.
    const Case cases[] = {
        {"a highlight's opacity", [this] { highlight_->setOpacity(110); }},
        {"a highlight's colour",
         [this] {
             highlight_->setColor({90, 200, 255});
         }},
        {"a group's cascading opacity", [this] { group_->setOpacity(70); }},
        {"a picture fading in from nothing", [this] { faded_->setOpacity(180); }},
        {"a highlight's move", [this] { highlight_->setPosition(160, 95); }},
        {"a highlight's turn and scale",
         [this] {
             highlight_->setRotation(20);
             highlight_->setScale(2.5f);
         }},
        {"a group's move", [this] { group_->setPosition(-12, 7); }},
        {"several at once",
         [this] {
             // Three separate places change before one frame is drawn (110 to 255, 70 to 255, 180
             // to 40), and they must still make a single partial frame.
             highlight_->setOpacity(255);
             group_->setOpacity(255);
             faded_->setOpacity(40);
         }},
        // The picture is freed once it leaves its parent: no case after this one touches it.
        {"a picture gone", [this] { faded_->removeFromParent(); }},
        {"a picture new",
         [this] {
             scene_->addChild(ring({240, 60}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sdl_testing::Image before = shown("before.png");
        // Read before the change, so that the checks below measure this case alone whatever
        // earlier cases added.
        const long long partial = backend_->partialFramesPresented();
        c.change();
        stage_->frame();
        // Without this check a frame drawn whole would pass the comparison below and prove nothing
        // about partial drawing.
        ASSERT_EQ(backend_->partialFramesPresented(), partial + 1);
        const sdl_testing::Image part = shown("part.png");
        // A change that reached no pixel would make the next comparison pass trivially. The
        // tolerance of 8 asks for a clear difference, while the comparison with the whole frame
        // allows none.
        EXPECT_GT(differing(part, before, 8), 0) << "the change shows";
        std::string first;
        EXPECT_EQ(differing(part, drawnWhole(), 0, &first), 0) << first;
        // The reference must not have been drawn as a partial frame itself, or both pictures would
        // share the same mistakes.
        EXPECT_EQ(backend_->partialFramesPresented(), partial + 1);
    }
}

}  // namespace
