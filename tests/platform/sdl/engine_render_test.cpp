// The engine drawing through the SDL backend, checked on the pixels of an
// offscreen frame.

#include "offscreen_fixture.h"
#include "offscreen_stage.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/sprite.h"

namespace {

using engine::Color4B;
using engine::Vec2;
using engine::Vec3;

// The design area is the output, as the game's screens have it.
class EngineRenderTest : public sdl_testing::OffscreenStageTest {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        startStage(kWidth, kHeight);
        ASSERT_TRUE(renderer_);
        renderer_->text().setFallbackFonts(
            {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"});
        sdl_testing::writePicture(file("white.png"), 8, 8, Color4B{255, 255, 255, 255});
        stage_->run(scene_);
    }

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
