// The engine drawing through the SDL backend, checked on the pixels of an
// offscreen frame.

#include <fstream>
#include <optional>

#include "offscreen_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/offscreen_renderer.h"
#include "support/stage.h"

namespace {

using engine::Color4B;
using engine::Vec2;
using engine::Vec3;

// A unit square in the x-y plane facing +z, centred on the origin.
constexpr const char* kSquareObj =
    "v -0.5 -0.5 0\nv 0.5 -0.5 0\nv 0.5 0.5 0\nv -0.5 0.5 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "vn 0 0 1\n"
    "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n";

// A stage on the offscreen renderer the size of the design area, with an
// orthographic camera of flag 2 over it, as the game's screens have.
class EngineRenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        auto renderer = testing_support::OffscreenRenderer::create(kWidth, kHeight);
        ASSERT_TRUE(renderer);
        renderer->text().setFallbackFonts(
            {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"});
        testing_support::StageOptions options;
        options.designWidth = kWidth;
        options.designHeight = kHeight;
        stage_.emplace(std::move(renderer), options);
        { std::ofstream(file("square.obj")) << kSquareObj; }
        sdl_testing::writePicture(file("white.png"), 8, 8, Color4B{255, 255, 255, 255});
        scene_ = engine::Scene::create();
        auto* camera = engine::Camera::createOrthographic(kWidth, kHeight, 1, 1000);
        camera->setCameraFlag(engine::CameraFlag::USER1);
        camera->setPosition3D(Vec3(0, 0, 300));
        scene_->addChild(camera);
        stage_->run(scene_);
    }
    void TearDown() override { stage_.reset(); }

    std::string file(const std::string& name) const { return stage_->dataDir() + name; }

    // Shows what was added: one frame, read back. Design y is up, pixels down.
    sdl_testing::Image frame() {
        scene_->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1), true);
        stage_->frame();
        const std::string path = file("engine.png");
        EXPECT_TRUE(stage_->saveScreenshot(path));
        return sdl_testing::readPng(path);
    }

    engine::MeshNode* square(float x, float y, Vec3 rotation) {
        auto* mesh = engine::MeshNode::create("square.obj", "white.png");
        mesh->setScale(40);
        mesh->setPosition(Vec2(x, y));
        mesh->setRotation3D(rotation);
        scene_->addChild(mesh);
        return mesh;
    }

    std::optional<testing_support::Stage> stage_;
    engine::Scene* scene_ = nullptr;
};

int brightness(Color4B c) {
    return c.r + c.g + c.b;
}

TEST_F(EngineRenderTest, MeshFacingTheLightIsBrighter) {
    // Light from the viewer: the square facing it is lit fully, the one
    // turned 60 degrees away gets half the direct light, ambient for both.
    auto* light = engine::DirectionalLight::create(Vec3(0, 0, -1), engine::Color3B{255, 255, 255});
    light->setIntensity(0.5f);
    scene_->addChild(light);
    square(40, 60, Vec3(0, 0, 0));
    square(120, 60, Vec3(0, 60, 0));
    const auto image = frame();
    const Color4B facing = image.at(40, kHeight - 60);
    const Color4B turned = image.at(120, kHeight - 60);
    EXPECT_GT(brightness(facing), brightness(turned) + 30)
        << sdl_testing::describe(facing) << " vs " << sdl_testing::describe(turned);
    EXPECT_GT(brightness(turned), 0) << "ambient light still shows the turned square";
}

TEST_F(EngineRenderTest, SpriteAndLabelShowWhereTheyArePlaced) {
    sdl_testing::writePicture(file("red.png"), 20, 20, [](int, int) {
        return Color4B{255, 0, 0, 255};
    });
    auto* sprite = engine::Sprite::create("red.png");
    sprite->setPosition(Vec2(30, 90));
    scene_->addChild(sprite);
    auto* label = engine::Label::createWithTTF(
        "HHHH", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 30);
    label->setTextColor(Color4B{0, 255, 0, 255});
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(60, 10));
    scene_->addChild(label);
    const auto image = frame();
    EXPECT_PIXEL(image, 30, kHeight - 90, (Color4B{255, 0, 0, 255}), 3);
    EXPECT_PIXEL(image, 5, 5, (Color4B{0, 0, 0, 255}), 3);
    // Some green ink inside the label's box, none left of it.
    const auto box = label->getBoundingBox();
    int green = 0;
    for (int y = kHeight - static_cast<int>(box.getMaxY());
         y < kHeight - static_cast<int>(box.getMinY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            green += image.at(x, y).g > 200 && image.at(x, y).r < 60;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_PIXEL(image, 55, kHeight - 25, (Color4B{0, 0, 0, 255}), 3);
}

}  // namespace
