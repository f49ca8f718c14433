/*
 * Checks how labels turn text into sizes, textures and per-letter nodes, and how the cache behind
 * them shares and drops rendered texts. A fake rasteriser stands in for real fonts: it makes each
 * letter half the font size wide and a line one font size high, which is where the expected
 * numbers come from. It also counts its renders and keeps the last style it was given, so a test
 * can tell a cached text from a new one. Labels put off rendering until something asks for their
 * size, so tests call getContentSize before they look at the counters.
 */
#include "platform/engine/label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label_cache.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace {

using namespace engine;

// Owns the fake rasteriser and the recording backend and hands the director their addresses. The
// base SetUp has to run first, because it leaves the engine without backends.
class Labels : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance().setTextRasterizer(&text_);
        Director::getInstance().setRenderBackend(&backend_);
        writeFile("fonts/Main.otf", "font bytes");
        // Same bytes as Main.otf, so what makes this font unusable in the tests cannot be its
        // content.
        writeFile("fonts/broken.otf", "font bytes");
        // The second search path lets tests name a font as plain Main.otf.
        FileUtils::getInstance().setSearchPaths({"", "fonts/"});
    }
    engine_testing::FakeTextRasterizer text_;
    engine_testing::RecordingBackend backend_;
};

TEST_F(Labels, SizeComesFromTheRenderedTextAtTheContentScale) {
    Director::getInstance().setContentScaleFactor(2);
    Label* label = Label::createWithTTF("ROLL", "Main.otf", 40);
    EXPECT_EQ(label->getContentSize(), Size(80, 40));  // 4 x 20 by 40 design units
    // The font is rasterised at 40 x 2 = 80 for sharpness, giving 160 x 80 pixels; dividing by the
    // content scale brings back 80 x 40.
    EXPECT_EQ(text_.lastStyle.fontSize, 80);
    EXPECT_NE(text_.lastStyle.fontFile.find("fonts/Main.otf"), std::string::npos);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(Labels, RasterisedOnlyWhenTextOrStyleChangeAndSharedBetweenLabels) {
    Label* a = Label::createWithTTF("PLAY", "Main.otf", 30);
    a->getContentSize();
    EXPECT_EQ(text_.renders, 1);
    // Setting the same text again, moving and tinting must all leave the rendered text valid; only
    // the first size query has cost a render so far.
    a->setString("PLAY");
    a->setPosition(10, 10);
    a->setColor(Color3B{1, 2, 3});
    a->getContentSize();
    Label* b = Label::createWithTTF("PLAY", "Main.otf", 30);
    b->getContentSize();
    EXPECT_EQ(text_.renders, 1);
    EXPECT_EQ(backend_.texturesCreated, 1);
    // Several changes in a row cost one rasterisation.
    a->setString("MENU");
    a->enableShadow(Color4B{0, 0, 0, 100}, Size(0, -5), 5);
    a->enableOutline(Color4B{0, 0, 0, 255}, 2);
    // This query triggers the one render for all three changes: 4 letters x 15 = 60 wide. Neither
    // shadow nor outline adds to the content size.
    EXPECT_EQ(a->getContentSize(), Size(60, 30));
    EXPECT_EQ(text_.renders, 2);
    EXPECT_TRUE(text_.lastStyle.shadow);
    EXPECT_EQ(text_.lastStyle.shadowOffsetY, 5);  // y down for the rasteriser
    EXPECT_EQ(text_.lastStyle.shadowBlur, 5);
    EXPECT_EQ(text_.lastStyle.outlineSize, 2);
}

TEST_F(Labels, DimensionsWrapAndAlignTheText) {
    Label* label = Label::createWithTTF("ABCDEFGH", "Main.otf", 20, Size(40, 100),
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    // With dimensions set, the label is as large as its box, whatever the text fills.
    EXPECT_EQ(label->getContentSize(), Size(40, 100));
    EXPECT_EQ(text_.lastStyle.wrapWidth, 40);
    EXPECT_EQ(text_.lastStyle.align, TextAlign::Center);
    label->setMaxLineWidth(0);
    label->setDimensions(0, 0);
    // Without a box the text is back on one line: 8 letters x 10 = 80.
    EXPECT_EQ(label->getContentSize(), Size(80, 20));
}

TEST_F(Labels, LettersAreNodesOverTheirGlyphs) {
    Scene* scene = runSceneWithOrthoCamera();
    Label* label = Label::createWithTTF("Ab\xC5\x9F", "Main.otf", 20);  // "Abş": 3 letters
    label->setCameraMask(2);
    label->setPosition(100, 100);
    scene->addChild(label);
    // The last letter takes two bytes in UTF-8, so the string has four bytes but three letters;
    // letter indices count the same way.
    EXPECT_EQ(label->getStringLength(), 3);
    Sprite* second = label->getLetter(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(label->getLetter(3), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    // Letters are 10 wide and placed by their centre: the second spans 10 to 20, so its centre is
    // at 15, half a line up.
    EXPECT_EQ(second->getPosition(), Vec2(15, 10));
    EXPECT_EQ(second->getContentSize(), Size(10, 20));
    EXPECT_EQ(second->getCameraMask(), 2);

    // Letters animate on their own and follow the label's opacity.
    label->setOpacity(100);
    second->runAction(ScaleBy::create(0.2f, 1.5f));
    Director::getInstance().advance(0.2f);
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.5f);
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 3u);  // three letters, no whole-label quad
    for (const auto& call : backend_.calls) EXPECT_EQ(call.vertices[0].color.a, 100);

    // Letters taken away by a caller, then a new text: new letters, no stale ones.
    label->removeAllChildren();
    // The pointer to the old second letter is not used from here on, since the label no longer
    // holds that node.
    label->setString("xy");
    label->setGlobalZOrder(3);
    ASSERT_NE(label->getLetter(1), nullptr);
    // Asking for one letter makes the nodes for the whole text.
    EXPECT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(label->getLetter(1)->getGlobalZOrder(), 3);

    // Letters made before the label joins a screen are drawn by the screen's camera.
    Label* title = Label::createWithTTF("OK", "Main.otf", 30);
    ASSERT_NE(title->getLetter(0), nullptr);
    Node* screen = Node::create();
    screen->setCameraMask(2);
    screen->addChild(title);
    EXPECT_EQ(title->getLetter(0)->getCameraMask(), 2);
}

TEST_F(Labels, AnUnusableFontLogsOneLineAndKeepsAnEstimatedSize) {
    for (const char* font : {"broken.otf", "absent.otf"}) {
        // Empties the log, so the count below covers this font alone.
        Log::takeRecent();
        Label* label = Label::createWithTTF("OK", font, 20);
        ASSERT_NE(label, nullptr);
        const Size size = label->getContentSize();
        EXPECT_GT(size.width, 0) << font;
        EXPECT_GT(size.height, 0) << font;
        label->setString("OK, again");
        label->getContentSize();
        Label::createWithTTF("another", font, 20)->getContentSize();
        const std::string logged = Log::takeRecent();
        // Three texts in two labels were laid out with the font, yet the failure is reported once
        // per font, not once per text or label.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << font << ": " << logged;
    }
}

TEST_F(Labels, TextsNoLabelShowsAreKeptWithinAFewMegabytes) {
    auto& cache = LabelCache::getInstance();
    TextStyle style;
    style.fontFile = FileUtils::getInstance().fullPathForFilename("Main.otf");
    style.fontSize = 100;  // ten letters: 500 x 100 pixels, 200 kB
    const std::size_t textBytes = 500 * 100 * 4;
    const auto text = [](int n) { return "SCORE " + std::to_string(5000 + n); };
    // Two texts on screen, then a long run of changing ones nobody keeps.
    const auto shownA = cache.render(text(-1), style);
    const auto shownB = cache.render(text(-2), style);
    // 40 texts of 200 kB make 8 MB, enough to overrun the idle capacity and force trimming.
    for (int n = 0; n < 40; ++n) cache.render(text(n), style);
    // The newest text was still being handed out when the cache was trimmed.
    EXPECT_LE(cache.getIdlePixelBytes(), LabelCache::kIdlePixelCapacity + textBytes);
    // The lower bound shows that trimming stops as soon as the rest fits, instead of emptying the
    // cache.
    EXPECT_GT(cache.getIdlePixelBytes(), LabelCache::kIdlePixelCapacity - textBytes);
    EXPECT_EQ(cache.getPixelBytes(), cache.getIdlePixelBytes() + 2 * textBytes);
    const int rendered = text_.renders;
    cache.render(text(-1), style);  // still shown, so still cached
    cache.render(text(39), style);  // the newest idle one
    EXPECT_EQ(text_.renders, rendered);
    cache.render(text(0), style);  // the oldest idle one went
    EXPECT_EQ(text_.renders, rendered + 1);
    cache.clear();
    // Clearing drops even the two texts still held here from the count.
    EXPECT_EQ(cache.getPixelBytes(), 0u);
}

TEST_F(Labels, WithoutARasteriserLayoutStillWorks) {
    Director::getInstance().setTextRasterizer(nullptr);
    Label* label = Label::createWithTTF("two\nlines", "Main.otf", 20);
    const Size size = label->getContentSize();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 40);  // two lines
    // Index 4 lies past the line break whether or not the newline counts as a letter, so the
    // second line has letters too.
    EXPECT_NE(label->getLetter(4), nullptr);
    EXPECT_EQ(Label::createWithTTF("", "Main.otf", 20)->getContentSize(), Size());
}

}  // namespace
