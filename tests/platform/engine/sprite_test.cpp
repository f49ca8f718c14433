/*
 * Checks how sprites and the frame cache read sprite sheets, using plist text built by sheet() and
 * frame() and pictures written to test files. The path runs from plist to page texture to named
 * frames to sprites. Along it the tests cover sizes at the content scale, sheets shared by several
 * users, and damaged or missing input, which must cost a fixed number of log lines and never a
 * null sprite.
 */
#include "platform/engine/sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/texture_cache.h"

namespace {

using namespace engine;

// Wraps joined frame() entries into a complete plist whose metadata names the page picture. The
// stated size of 64 x 32 matches the page that the fixture writes.
std::string sheet(const std::string& frames, const std::string& page = "page.png") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>)" +
           frames + R"(</dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>)" +
           page + R"(</string>
    <key>size</key><string>{64,32}</string>
  </dict>
</dict>
</plist>
)";
}

// The rectangle goes in as raw text, so tests can pass malformed ones. The source size is left at
// zero, and sprites are still expected to take their size from the rectangle.
std::string frame(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{0,0}</string></dict>";
}

class Sheets : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeImage("2x/page.png", 64, 32);
        // The folder 2x/ is searched first, so page.png means 2x/page.png. The empty entry lets
        // files written outside that folder be found as well.
        FileUtils::getInstance().setSearchPaths({"2x/", ""});
    }
};

TEST_F(Sheets, FramesLoadByNameAndSpritesTakeTheirSizeAtTheContentScale) {
    writeFile("2x/menu.plist", sheet(frame("btn_play.png", "{{0,0},{40,20}}") +
                                     frame("dot.png", "{{40, 8},{24,24}}")));
    Director::getInstance().setContentScaleFactor(2);
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("menu.plist");
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("menu.plist"));
    SpriteFrame* dot = cache.getSpriteFrameByName("dot.png");
    ASSERT_NE(dot, nullptr);
    // The rectangle stays in pixels whatever the content scale is; only the sprite sizes below are
    // divided by 2, 40 x 20 becoming 20 x 10.
    EXPECT_EQ(dot->getRectInPixels(), Rect(40, 8, 24, 24));

    Sprite* button = Sprite::createWithSpriteFrameName("btn_play.png");
    EXPECT_EQ(button->getContentSize(), Size(20, 10));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The whole page, shared with the sheet through the texture cache.
    Sprite* page = Sprite::create("page.png");
    EXPECT_EQ(page->getTexture(), button->getTexture());
    EXPECT_EQ(page->getContentSize(), Size(32, 16));
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 1u);

    cache.removeSpriteFramesFromFile("menu.plist");
    // Empties the log, so the name found below can only come from the failed lookup.
    Log::takeRecent();
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png"), nullptr);
    EXPECT_NE(Log::takeRecent().find("dot.png"), std::string::npos);
}

TEST_F(Sheets, DamagedSheetsLogOneLineAndAddNothing) {
    // The first three texts and the last fail as sheets. The other two are well formed but name a
    // page that is absent or no picture, and their frames must be dropped with it.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated", sheet(frame("a.png", "{{0,0},{4,4}}")).substr(0, 200)},
        {"not xml", "\x89PNG\r\n\x1a\n garbage"},
        {"no frames", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>"},
        {"missing page", sheet(frame("a.png", "{{0,0},{4,4}}"), "nowhere.png")},
        {"page not an image", sheet(frame("a.png", "{{0,0},{4,4}}"), "fake.png")},
        {"empty", ""},
    };
    writeFile("fake.png", "text, not pixels");
    for (const auto& c : cases) {
        writeFile("bad.plist", c.text);
        Log::takeRecent();
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("bad.plist");
        const std::string logged = Log::takeRecent();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << c.name << ": " << logged;
        Log::takeRecent();
        // No picture called a.png exists here, so the lookup cannot fall back to a file and a
        // result would have to come from the sheet.
        EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"), nullptr) << c.name;
        // Clears the name for the next round, which writes another text to the same file.
        SpriteFrameCache::getInstance().removeSpriteFramesFromFile("bad.plist");
    }
}

// Each load of a sheet counts as one use and each removal takes one back, so the frames go only
// with the last user. A frame name found in two sheets lasts until both are gone.
TEST_F(Sheets, ASheetStaysWhileAnyScreenStillUsesIt) {
    writeFile("2x/market.plist",
              sheet(frame("tab.png", "{{0,0},{8,8}}") + frame("shared.png", "{{8,0},{8,8}}")));
    writeFile("2x/items.plist", sheet(frame("shared.png", "{{16,0},{8,8}}")));
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("market.plist");  // the daily reward screen
    cache.addSpriteFramesWithFile("market.plist");  // the market, opened from it
    cache.addSpriteFramesWithFile("items.plist");
    cache.removeSpriteFramesFromFile("market.plist");  // the daily reward screen goes
    EXPECT_NE(cache.getSpriteFrameByName("tab.png"), nullptr);
    cache.removeSpriteFramesFromFile("market.plist");
    Log::takeRecent();
    EXPECT_EQ(cache.getSpriteFrameByName("tab.png"), nullptr);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("market.plist"));
    EXPECT_NE(cache.getSpriteFrameByName("shared.png"), nullptr);  // the other sheet has it
    cache.removeSpriteFramesFromFile("items.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("shared.png"), nullptr);
}

// When no sheet has the name, it is tried as a picture file, and the whole picture becomes the
// frame. The cache then answers to that name too.
TEST_F(Sheets, AFrameNoLoadedSheetHoldsIsTakenFromItsPictureFile) {
    writeImage("2x/glow.png", 48, 24);
    Sprite* glow = Sprite::createWithSpriteFrameName("glow.png");
    ASSERT_NE(glow->getTexture(), nullptr);
    EXPECT_EQ(glow->getContentSize(), Size(48, 24));  // content scale 1 here
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("glow.png")->getRectInPixels(),
              Rect(0, 0, 48, 24));
}

TEST_F(Sheets, DamagedFrameEntriesAreSkippedOneByOne) {
    writeFile("2x/mixed.plist",
              sheet(frame("good.png", "{{0,0},{8,8}}") + frame("outside.png", "{{60,0},{8,8}}") +
                    frame("words.png", "{{a,b},{c,d}}") + frame("short.png", "{{0,0},{8}}") +
                    frame("negative.png", "{{-1,0},{8,8}}") + "<key>lonely.png</key>"));
    Log::takeRecent();
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("mixed.plist");
    const std::string logged = Log::takeRecent();
    // One line for each bad entry: 60 + 8 = 68 runs past the page's width of 64, letters stand for
    // numbers, one size value is absent, x is negative, and the last key has no value. The good
    // frame must survive them all.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 5) << logged;
    EXPECT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("good.png"), nullptr);
    for (const char* bad :
         {"outside.png", "words.png", "short.png", "negative.png", "lonely.png"}) {
        EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName(bad), nullptr) << bad;
    }
}

// Creation gives a usable sprite without size or texture, so callers need no null check; each
// missing picture logs one line.
TEST_F(Sheets, MissingPicturesLeaveEmptySprites) {
    Log::takeRecent();
    Sprite* fromFile = Sprite::create("nothing.png");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("nothing_either.png");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size());
    EXPECT_EQ(fromFrame->getTexture(), nullptr);
    const std::string logged = Log::takeRecent();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
}

TEST_F(Sheets, TextureRectsAndFlipsPickTheRightTexels) {
    Sprite* sprite = Sprite::create("page.png", Rect(16, 8, 32, 16));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
    Vec2 bottomLeft = sprite->textureCoordinate(0, 0);
    // The rectangle is measured from the top left of the 64 x 32 page: its left edge is 16 / 64 =
    // 0.25 and its lower edge (8 + 16) / 32 = 0.75.
    EXPECT_FLOAT_EQ(bottomLeft.x, 0.25f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.75f);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    bottomLeft = sprite->textureCoordinate(0, 0);
    // Flipped both ways, the same corner reads the opposite one of the rectangle: (16 + 32) / 64 =
    // 0.75 across and 8 / 32 = 0.25 down.
    EXPECT_FLOAT_EQ(bottomLeft.x, 0.75f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.25f);
}

}  // namespace
