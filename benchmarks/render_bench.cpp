// A table-like frame drawn through the engine and the SDL backend: 30
// textured checker meshes, 5 dice, 50 sprites and 30 labels over a
// background, everything turning so that every frame is drawn anew.

#include <chrono>
#include <cstring>
#include <vector>

#include "bench_scene_data.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_rasterizer.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;
using engine::Vec3;

// Uses the steady clock, so a change of the system time cannot distort a measurement; the result
// keeps fractions of a millisecond.
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Needs the picture and mesh files written, the search paths set and the director given its
// renderer and text rasterizer, because the nodes made here name their files and fonts without a
// folder.
engine::Scene* buildScene() {
    const float w = bench::kWidth, h = bench::kHeight;
    engine::Scene* scene = engine::Scene::create();
    auto* camera = engine::Camera::createOrthographic(w, h, 1, 1000);
    // The same flag goes into the camera mask set on the scene at the end; the two have to match
    // for this camera to show the nodes.
    camera->setCameraFlag(engine::CameraFlag::USER1);
    camera->setPosition3D(Vec3(0, 0, 300));
    scene->addChild(camera);
    auto* light =
        engine::DirectionalLight::create(Vec3(25, -25, -34), engine::Color3B{255, 255, 255});
    light->setIntensity(1.3f);
    scene->addChild(light);

    auto* background = engine::Sprite::create("background.png");
    // Scaled by width alone: the picture spans the full frame width and its height follows from
    // its own proportions.
    background->setScale(w / background->getContentSize().width);
    background->setPosition(Vec2(w / 2, h / 2));
    scene->addChild(background);
    for (int i = 0; i < bench::kSprites; ++i) {
        auto* sprite = engine::Sprite::create("sprite.png");
        sprite->setScale(1.5f);
        // Ten to a row, filled from the top left: sprite 12 is in column 2 of row 1, at x 108 + 2
        // * 185 = 478 and y h - 148 - 190 = h - 338.
        sprite->setPosition(Vec2(108.0f + static_cast<float>(i % 10) * 185,
                                 h - 148.0f - static_cast<float>(i / 10) * 190));
        // Each sprite starts 7 degrees further round than the one before, so they don't all show
        // the same angle in a frame.
        sprite->setRotation(static_cast<float>(i) * 7);
        // 600 degrees in 10 seconds is 60 degrees a second, repeated without end.
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 600)));
        scene->addChild(sprite);
    }
    for (int i = 0; i < bench::kCheckers; ++i) {
        auto* checker = engine::MeshNode::create("checker.obj", "checker.png");
        checker->setScale(110);
        // The same row and column scheme as the sprites with wider steps: checker 29 is in column
        // 9 of row 2, at x 1680 and y h - 800.
        checker->setPosition(Vec2(150.0f + static_cast<float>(i % 10) * 170,
                                  h - 300.0f - static_cast<float>(i / 10) * 250));
        checker->setRotation3D(Vec3(-90, 0, 165));
        // The global order stacks the layers whatever the order of adding: checkers 1, dice 2,
        // labels 3, over the background and sprites, which keep the default.
        checker->setGlobalZOrder(1);
        checker->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(10, Vec3(0, 1200, 0))));
        scene->addChild(checker);
    }
    for (int i = 0; i < bench::kDice; ++i) {
        auto* die = engine::MeshNode::create("die.obj", "die.png");
        die->setScale(90);
        // One row, from x 400 in steps of 250, so a fifth die is at x 1400.
        die->setPosition(Vec2(400.0f + static_cast<float>(i) * 250, h - 950.0f));
        die->setGlobalZOrder(2);
        die->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(10, Vec3(0, 1200, 0))));
        scene->addChild(die);
    }
    int n = 0;
    for (const auto& text : bench::labelTexts()) {
        auto* label = engine::Label::createWithTTF(text, "NotoSans-Bold.ttf", 28);
        // The anchor is the top left corner, so texts of different lengths line up on the left
        // edge of their column.
        label->setAnchorPoint(Vec2(0, 1));
        // Three columns: label 4 is in column 1 of row 1, at x 660 and y h - 140.
        label->setPosition(Vec2(40.0f + static_cast<float>(n % 3) * 620,
                                h - 40.0f - static_cast<float>(n / 3) * 100));
        label->setGlobalZOrder(3);
        scene->addChild(label);
        ++n;
    }
    // Set after the last addChild, so that the whole tree is in place when the mask is handed
    // down.
    scene->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1), true);
    return scene;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only the first argument is looked at; with anything else there the run stays offscreen.
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    engine::Log::setQuiet(true);

    const std::string dir = bench::makeTempDir();
    // File names are appended straight to dir, so it has to end in a slash.
    bench::writeObj(dir + "checker.obj", bench::checkerMesh());
    bench::writeObj(dir + "die.obj", bench::dieMesh());
    bench::writePng(dir + "checker.png", bench::checkerPicture());
    bench::writePng(dir + "die.png", bench::diePicture());
    bench::writePng(dir + "sprite.png", bench::spritePicture());
    bench::writePng(dir + "background.png", bench::backgroundPicture());
    engine::FileUtils::getInstance().setSearchPaths({dir, "/usr/share/fonts/truetype/noto/"});

    engine::sdl::DisplayOptions options;
    options.width = bench::kWidth;
    options.height = bench::kHeight;
    options.offscreen = !window;
    auto display = engine::sdl::SdlDisplay::create(options);
    if (!display) return 1;
    engine::sdl::SdlRenderBackend renderer(display->renderer(), display->offscreenSurface(), false);
    engine::sdl::SdlTextRasterizer text;
    text.setFallbackFonts({"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"});

    auto& director = engine::Director::getInstance();
    // The backend, the rasterizer and both sizes are set before buildScene runs, since its sprites
    // and labels are made through them.
    director.setRenderBackend(&renderer);
    director.setTextRasterizer(&text);
    director.setFrameSize(bench::kWidth, bench::kHeight);
    director.setDesignResolutionSize(bench::kWidth, bench::kHeight,
                                     engine::ResolutionPolicy::NO_BORDER);
    director.runWithScene(buildScene());

    std::vector<double> frames;
    double firstFrameMs = 0;
    for (int frame = 0; frame < bench::kFrames; ++frame) {
        const auto t0 = Clock::now();
        director.mainLoop(engine::Director::kFrameStep);
        frames.push_back(msSince(t0));
        // Counted from process start, so it includes writing the files and building the scene,
        // while the entries in frames cover mainLoop alone.
        if (frame == 0) firstFrameMs = bench::msSinceProcessStart();
    }
    // A frame that was not presented costs less time and would flatter the figures, so a shortfall
    // gives a warning and exit code 1.
    const bool allDrawn = renderer.framesPresented() == bench::kFrames;
    bench::report(window ? "engine (window)" : "engine (offscreen)", frames, firstFrameMs);
    if (!allDrawn)
        std::printf("warning: only %lld of %d frames were drawn\n", renderer.framesPresented(),
                    bench::kFrames);

    // The renderer and rasterizer are locals of main while the director is a singleton that
    // outlives them: the director is reset while both still exist, then its pointers to them are
    // cleared.
    director.reset();
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    return allDrawn ? 0 : 1;
}
