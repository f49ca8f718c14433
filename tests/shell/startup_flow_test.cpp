#include <gtest/gtest.h>

#include "match/saved/saved_match_documents.h"
#include "model/saved_game_data.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/texture_cache.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "shell/frame_fit.h"
#include "shell/shell_fixture.h"
#include "shell/splash_scene.h"
#include "shell/splash_start.h"
#include "widgets/screen_camera.h"

namespace {

class StartupFlowTest : public shell_test::ShellTest {
  protected:
    // The 24 checker and 14 die skins waiting off screen behind the logo.
    static int warmedSkins(engine::Scene* splash) {
        // A warmed skin is known only by its local z-order of -1, so anything else the splash puts
        // at that order would be counted too. The off-screen check is an EXPECT, so a skin in view
        // fails the test while the count still goes on.
        int warmed = 0;
        for (engine::Node* child : splash->getChildren()) {
            if (child->getLocalZOrder() != -1) continue;
            ++warmed;
            EXPECT_FALSE(onScreen(child));
        }
        return warmed;
    }
};

// Queued saves are flushed before the file is read, so the text includes everything saved up to
// this call. Without the flush a test could compare an older state of the document.
std::string document(const std::string& name) {
    engine::flushDocumentSaves();
    return engine::FileUtils::readWholeFile(engine::FileUtils::getInstance().getWritablePath() +
                                            name);
}

// Checker skins are numbered from 1 to 24 and dice skins from 0 to 13. Together they are the 38
// pieces that the tests expect warmedSkins to count, so a new skin means changing both loops and
// that number.
bool everySkinCached() {
    const auto& textures = engine::TextureCache::getInstance();
    for (int skin = 1; skin <= 24; ++skin) {
        if (!textures.getTextureForKey(Checker3D::textureFile(skin))) return false;
    }
    for (int skin = 0; skin < 14; ++skin) {
        if (!textures.getTextureForKey(Dice3D::textureFile(skin))) return false;
    }
    return true;
}

TEST_F(StartupFlowTest, FirstStartShowsTheLogoThenTheMenuWithAFreshSavedMatch) {
    // The caches are shared through getInstance and can still hold what an earlier test loaded.
    // Left full, they would let the checks below pass without the splash loading anything.
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    auto& frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(shell::start_splash());
    engine::Scene* splash = running();
    ASSERT_NE(dynamic_cast<SplashScene*>(splash), nullptr);
    // A cast of a null pointer stays null, so the assertion below still catches a missing camera
    // before its flag is read.
    auto* camera = static_cast<engine::Camera*>(splash->getChildByName("ortho-cam"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getCameraFlag(), ui_utils::kScreenCameraFlag);

    // The first frame shows the logo before anything else is loaded.
    advance(engine::Director::kFrameStep);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("main_menu.plist"));
    EXPECT_EQ(warmedSkins(splash), 0);
    // Then one piece a frame, all of it long before the hand-off.
    advance(engine::Director::kFrameStep);
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("main_menu.plist"));
    // One second has to be long enough for all 38 skins at one a frame. More skins or a longer
    // frame step would need a longer wait here.
    advance(1.0f);
    EXPECT_EQ(warmedSkins(splash), 38);
    EXPECT_TRUE(everySkinCached());
    // The loader must have taken itself off the schedule after the last piece, instead of running
    // on for the rest of the splash.
    EXPECT_FALSE(splash->isScheduled("warmUp"));

    // Two frame steps and 1.0 s have passed, so this reaches about 2.3 s with the logo still up.
    // The next 0.2 s passes the hand-off, which pins it between roughly 2.3 s and 2.5 s. A change
    // to the splash's length has to be followed here and in the other timed tests.
    advance(1.3f);
    EXPECT_EQ(running(), splash);
    advance(0.2f);
    EXPECT_NE(find("menuScene"), nullptr);
    // With no active match stored, the saved match is reset exactly once and the menu opens
    // instead of a match.
    EXPECT_EQ(standIns.savedMatchResets, 1);
    EXPECT_EQ(standIns.matchesOpened, 0);
    // The skins stay loaded for the screens that show them; the logo goes.
    EXPECT_TRUE(everySkinCached());
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("tarn/skeleton.png"), nullptr);
}

TEST_F(StartupFlowTest, AHandOffBeforeTheLoadingEndsFinishesItFirst) {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    show(SplashScene::createScene());
    auto* splash = dynamic_cast<SplashScene*>(running());
    ASSERT_NE(splash, nullptr);
    // The hand-off is asked for directly, without waiting for the splash's own timing. The checks
    // that follow run before time advances again, so the rest of the loading must happen inside
    // this call.
    splash->goToMenu();
    EXPECT_TRUE(
        engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("main_menu.plist"));
    EXPECT_EQ(warmedSkins(splash), 38);
    EXPECT_TRUE(everySkinCached());
    // The menu is looked for only after one more frame, while the skins above are counted on the
    // splash itself.
    advance(engine::Director::kFrameStep);
    EXPECT_NE(find("menuScene"), nullptr);
}

TEST_F(StartupFlowTest, AnOpenMatchIsLeftAsItWas) {
    // The active flag is what leads the splash to the match. The score of 2 marks the second
    // document, so that replacing it with a different state would show in the text comparison at
    // the end.
    model::saved_game_data open;
    open.active = true;
    open.save();
    auto values = saved_match::dice_and_states::new_match(model::user_gen_info{});
    values.overallScore1 = 2;
    saved_match::save_dice_and_states(values);
    const std::string before = document("sg_dice_states.json");
    // Two missing documents would both read as empty and compare equal, so the comparison means
    // something only if there is text here.
    ASSERT_FALSE(before.empty());
    show(SplashScene::createScene());
    advance(2.6f);
    // The match opens from the splash, never through the menu.
    EXPECT_EQ(running()->getName(), "match");
    EXPECT_EQ(standIns.matchesOpened, 1);
    EXPECT_EQ(standIns.savedMatchResets, 0);
    // A new object is asked because the flag of `open` was set by hand above and would be true
    // whatever the splash had done.
    EXPECT_TRUE(model::saved_game_data().active);
    EXPECT_EQ(document("sg_dice_states.json"), before);
}

TEST_F(StartupFlowTest, TheBackgroundHoldsTheSplash) {
    show(SplashScene::createScene());
    engine::Scene* splash = running();
    advance(1.0f);
    // The 5 s spent stopped must not count towards the splash. The 1.0 s before and the 1.6 s
    // after add up to 2.6 s, just past the hand-off.
    engine::Director::getInstance().stopAnimation();
    advance(5.0f);
    EXPECT_EQ(running(), splash);
    engine::Director::getInstance().startAnimation();
    advance(1.6f);
    EXPECT_NE(find("menuScene"), nullptr);
}

TEST_F(StartupFlowTest, ResizedWindowKeepsTheWholeSceneAtOneScale) {
    show(SplashScene::createScene());
    auto& director = engine::Director::getInstance();
    auto* camera = static_cast<engine::Camera*>(running()->getChildByName("ortho-cam"));
    ASSERT_NE(camera, nullptr);
    // These are a wider shape, a taller one, the layout's own shape at a smaller size, and a
    // moderately wide one. The same scene is refitted each time, so an error carried over from one
    // fit would show in the next. For 2000 x 900 the scale is 900 / 540, which gives a design area
    // of 1200 x 540.
    const engine::Size frames[] = {{1600, 540}, {960, 700}, {640, 360}, {2000, 900}};
    for (const engine::Size& frame : frames) {
        director.setFrameSize(frame.width, frame.height);
        shell::fit_running_scene_to_frame();
        const engine::Size design = director.getWinSize();
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        // The design area has the frame's shape and holds the 960 x 540 layout.
        EXPECT_NEAR(design.width / design.height, frame.width / frame.height, 0.001f);
        EXPECT_GE(design.width, 959.9f);
        EXPECT_GE(design.height, 539.9f);
        // At least one side must match the layout, so the design area is no larger than the
        // frame's shape requires.
        EXPECT_TRUE(design.width < 960.1f || design.height < 540.1f);
        EXPECT_EQ(director.getVisibleSize(), design);
        // The camera shows the layout's corners inside the picture.
        const engine::Mat4 view = camera->getViewProjectionMatrix();
        for (const engine::Vec3 corner : {engine::Vec3(0, 0, 0), engine::Vec3(960, 540, 0)}) {
            const engine::Vec3 ndc = view.transformPoint(corner);
            EXPECT_GE(ndc.x, -1.001f);
            EXPECT_LE(ndc.x, 1.001f);
            EXPECT_GE(ndc.y, -1.001f);
            EXPECT_LE(ndc.y, 1.001f);
        }
        // A touch lands where the camera shows the point.
        const engine::Rect viewport = director.getViewportInPixels();
        const engine::Vec3 ndc = view.transformPoint(engine::Vec3(480, 270, 0));
        // Normalised coordinates run from -1 to 1, so adding 1 and halving gives the share of the
        // viewport's width. In y the share is taken from the top, because pixels count downwards
        // while the camera's y points up.
        const float pixelX = viewport.origin.x + (ndc.x + 1) / 2 * viewport.size.width;
        const float pixelY = viewport.origin.y + (1 - ndc.y) / 2 * viewport.size.height;
        const engine::Vec2 touched = director.convertToDesign(pixelX, pixelY);
        EXPECT_NEAR(touched.x, 480, 0.5f);
        EXPECT_NEAR(touched.y, 270, 0.5f);
    }
}

// Turned upright, the window keeps the scene's own area and shows it whole
// in a band across its middle; turned back, it fills the window again.
TEST_F(StartupFlowTest, ResizedUprightShowsTheSceneWholeBetweenBands) {
    show(SplashScene::createScene());
    auto& director = engine::Director::getInstance();
    const engine::Size layout = running()->getContentSize();
    // The window's picture turns with it.
    backend.outputWidth = 720;
    backend.outputHeight = 1280;
    director.setFrameSize(720, 1280);
    shell::fit_running_scene_to_frame();
    EXPECT_EQ(director.getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director.getWinSize(), layout);
    EXPECT_EQ(director.getVisibleSize(), layout);
    // The width limits the scale. A 960 x 540 layout, for instance, would be drawn at 720 / 960 =
    // 0.75, giving a band 405 pixels high that starts at 437.5.
    const engine::Rect band = director.getViewportInPixels();
    EXPECT_NEAR(band.size.width, 720, 0.01f);
    EXPECT_NEAR(band.origin.y, (1280 - band.size.height) / 2, 0.01f);
    const engine::Vec2 middle = director.convertToDesign(360, 640);
    EXPECT_NEAR(middle.x, layout.width / 2, 0.5f);
    EXPECT_NEAR(middle.y, layout.height / 2, 0.5f);

    backend.outputWidth = 1920;
    backend.outputHeight = 1080;
    director.setFrameSize(1920, 1080);
    shell::fit_running_scene_to_frame();
    EXPECT_EQ(director.getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER);
    EXPECT_NEAR(director.getWinSize().width / director.getWinSize().height, 1920.0f / 1080, 0.001f);
}

TEST(FrameFit, DesignGrowsAroundTheLayout) {
    struct Case {
        engine::Size layout, frame, design;
    };
    // The expected design is the frame scaled until it just covers the layout. For 1170 x 540 in
    // 1920 x 1080 the larger ratio is 1170 / 1920, and 1080 times that is 658.125. A frame with no
    // width gives the layout back unchanged.
    const Case cases[] = {
        {{960, 540}, {1920, 1080}, {960, 540}}, {{960, 540}, {1920, 540}, {1920, 540}},
        {{960, 540}, {1000, 1000}, {960, 960}}, {{1170, 540}, {1920, 1080}, {1170, 658.125f}},
        {{960, 540}, {0, 1080}, {960, 540}},
    };
    for (const Case& c : cases) {
        const engine::Size design = shell::design_containing(c.layout, c.frame);
        EXPECT_NEAR(design.width, c.design.width, 0.01f);
        EXPECT_NEAR(design.height, c.design.height, 0.01f);
    }
}

}  // namespace
