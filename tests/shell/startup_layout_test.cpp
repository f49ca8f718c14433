/*
 * Checks how a frame size is turned into a design size, a resource directory and a content scale,
 * and how the result reaches the engine. The table tests compare only what layout_for_frame
 * returns. The tests that call apply_startup_layout read the outcome from the shared director and
 * file utilities, and have to put both back afterwards because no fixture does it for them.
 */
#include "shell/startup_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace {

// The frame size is the input and the rest is expected output. The content scale is the width the
// directory's pictures are made for divided by the design width. A 2340 x 1080 frame is drawn at
// 1080 / 540 = 2, like 1920 x 1080, and so shares its directory, but its scale is 1920 / 1170
// because its design area is wider.
struct FrameCase {
    float frameWidth, frameHeight;
    float designWidth, designHeight;
    const char* directory;
    float contentScale;
};

// Phones and desktops of every shape: 16:9 exactly, wider, 4:3, and frames
// on the bucket limits, which stay in the smaller bucket.
const FrameCase kFrames[] = {
    {1920, 1080, 960, 540, "res/3x/", 2.0f},
    {1280, 720, 960, 540, "res/2x/", 1.5f},
    {2340, 1080, 1170, 540, "res/3x/", 1920.0f / 1170},
    {3200, 1440, 1200, 540, "res/4x/", 2560.0f / 1200},
    {1024, 768, 960, 720, "res/2x/", 1.5f},
    {2048, 1536, 960, 720, "res/4x/", 2560.0f / 960},
    {800, 480, 960, 576, "res/1x/", 1.0f},
    {960, 540, 960, 540, "res/1x/", 1.0f},
    {1440, 810, 960, 540, "res/2x/", 1.5f},
    {2560, 1440, 960, 540, "res/4x/", 2560.0f / 960},
    {1921, 1440, 960, 720, "res/4x/", 2560.0f / 960},
    {1920, 1440, 960, 720, "res/3x/", 2.0f},
};

// Upright phones and tall windows show the 4:3 layout whole between bands;
// their pictures are as wide as the frame: ranked by width.
const FrameCase kLetterboxed[] = {
    {720, 1280, 960, 720, "res/1x/", 1.0f},
    {1080, 2340, 960, 720, "res/2x/", 1.5f},
    {1000, 1000, 960, 720, "res/2x/", 1.5f},
};

TEST(StartupLayout, FramesGiveDesignSizeBucketAndContentScale) {
    for (const FrameCase& c : kFrames) {
        const auto layout = shell::layout_for_frame({c.frameWidth, c.frameHeight});
        SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
        // Half a unit of slack lets 1921 x 1440 share the rounded 960 x 720 entry, although its
        // exact height is about 719.6. The shape check below is much tighter and still catches a
        // design area that does not follow the frame.
        EXPECT_NEAR(layout.designSize.width, c.designWidth, 0.5f);
        EXPECT_NEAR(layout.designSize.height, c.designHeight, 0.5f);
        EXPECT_EQ(shell::resource_buckets()[static_cast<std::size_t>(layout.bucket)].directory,
                  c.directory);
        EXPECT_NEAR(layout.contentScale, c.contentScale, 0.001f);
        // The design area has the frame's shape, so nothing is cropped, and it
        // always holds the whole 960 x 540 core.
        EXPECT_NEAR(layout.designSize.width / layout.designSize.height,
                    c.frameWidth / c.frameHeight, 0.001f);
        EXPECT_GE(layout.designSize.width, shell::kDesignWidth - 0.01f);
        EXPECT_GE(layout.designSize.height, shell::kDesignHeight - 0.01f);
        EXPECT_FALSE(layout.letterbox);
    }
    // No shape check is made here, since a letterboxed design area differs from its frame on
    // purpose. The width alone picks the directory: 720 fits the 960 of res/1x/, while 1000 and
    // 1080 need res/2x/. The square frame shows that bands are not kept for upright windows only.
    for (const FrameCase& c : kLetterboxed) {
        const auto layout = shell::layout_for_frame({c.frameWidth, c.frameHeight});
        SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
        EXPECT_TRUE(layout.letterbox);
        EXPECT_NEAR(layout.designSize.width, c.designWidth, 0.5f);
        EXPECT_NEAR(layout.designSize.height, c.designHeight, 0.5f);
        EXPECT_EQ(shell::resource_buckets()[static_cast<std::size_t>(layout.bucket)].directory,
                  c.directory);
        EXPECT_NEAR(layout.contentScale, c.contentScale, 0.001f);
    }
}

// The upright frame shows the whole layout at one scale in a band across its
// middle; touches in the band land where the layout is drawn.
TEST(StartupLayout, UprightFrameShowsTheWholeLayoutBetweenBands) {
    auto& director = engine::Director::getInstance();
    engine::Log::setQuiet(true);
    director.setFrameSize(720, 1280);
    shell::apply_startup_layout();
    EXPECT_EQ(director.getWinSize(), engine::Size(960, 720));
    EXPECT_EQ(director.getVisibleSize(), engine::Size(960, 720));
    EXPECT_EQ(director.getVisibleOrigin(), engine::Vec2(0, 0));
    // The scale is 720 / 960 = 0.75, so the 720 design units of height take 540 pixels. The
    // remaining 740 pixels are split into two bands of 370.
    const engine::Rect band = director.getViewportInPixels();
    EXPECT_NEAR(band.origin.x, 0, 0.01f);
    EXPECT_NEAR(band.size.width, 720, 0.01f);
    EXPECT_NEAR(band.size.height, 540, 0.01f);
    EXPECT_NEAR(band.origin.y, 370, 0.01f) << "equal bands above and below";
    const engine::Vec2 middle = director.convertToDesign(360, 640);
    EXPECT_NEAR(middle.x, 480, 0.01f);
    EXPECT_NEAR(middle.y, 360, 0.01f);
    // Pixel y counts down from the top and design y counts up from the bottom, so the band's first
    // row is design height 720, not 0.
    const engine::Vec2 topLeft = director.convertToDesign(0, 370);
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 720, 0.01f);

    // The director and the search paths are shared with other tests, which would otherwise start
    // with the upright layout. Only EXPECT checks stand above, so this is reached even when one
    // fails; an ASSERT there would return first and skip it.
    director.reset();
    director.setFrameSize(960, 540);
    director.setDesignResolutionSize(960, 540, engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    engine::FileUtils::getInstance().reset();
}

TEST(StartupLayout, FrameWithoutSizeFallsBackToTheDesignSize) {
    // One unusable side is enough for the fallback: both zero, a negative width, and a zero height
    // beside a good width all give the first directory at scale 1.
    for (const engine::Size frame :
         {engine::Size(0, 0), engine::Size(-5, 100), engine::Size(1280, 0)}) {
        const auto layout = shell::layout_for_frame(frame);
        EXPECT_EQ(layout.designSize, engine::Size(960, 540));
        EXPECT_EQ(layout.bucket, 0);
        EXPECT_FLOAT_EQ(layout.contentScale, 1.0f);
    }
}

TEST(StartupLayout, AppliedToTheEngine) {
    auto& director = engine::Director::getInstance();
    auto& files = engine::FileUtils::getInstance();
    engine::Log::setQuiet(true);
    // An unrelated path is put in first, so the exact comparison below shows that the layout
    // replaces the search paths and does not add to them.
    files.setSearchPaths({"somewhere/else/"});
    director.setFrameSize(2340, 1080);
    // Earlier log text is taken out here, so the line looked for below can only come from the call
    // that follows. Quiet mode does not keep lines from being recorded.
    engine::Log::takeRecent();

    shell::apply_startup_layout();

    EXPECT_EQ(director.getWinSize(), engine::Size(1170, 540));
    EXPECT_EQ(director.getVisibleSize(), engine::Size(1170, 540));
    EXPECT_NEAR(director.getContentScaleFactor(), 1920.0f / 1170, 0.001f);
    // Comparing whole vectors checks the order as well as the entries: the chosen directory must
    // come before the shared ones.
    const std::vector<std::string> expected = {"res/3x/", "res/", "res/particles/", "res/balloons/",
                                               "fonts/"};
    EXPECT_EQ(files.getSearchPaths(), expected);
    EXPECT_NE(engine::Log::takeRecent().find("current resource dir res/3x/"), std::string::npos);

    director.reset();
    director.setFrameSize(960, 540);
    director.setDesignResolutionSize(960, 540, engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    files.reset();
}

}  // namespace
