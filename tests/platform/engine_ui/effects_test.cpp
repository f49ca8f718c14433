/*
 * Checks clipping, particle systems and skeleton animations by advancing the clock and reading the
 * draw calls that the test backend records. Each test writes its own small pictures and
 * description files, builds a node from them and adds it to the scene, because time and drawing
 * reach a node only through the frames run there. Times are chosen around the lengths given in
 * those files, so changing a duration or a lifetime means working the steps out again. Damaged
 * input has to give a usable empty node and exactly one log line, never a null pointer.
 */
#include <gtest/gtest.h>

#include "particle_plist.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/engine/ui/particle_system.h"
#include "platform/engine/ui/skeleton_animation.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "ui_test_fixture.h"

namespace {

using namespace engine;
using engine_ui_test::particlePlist;
using engine_ui_test::UiTest;

using EffectsTest = UiTest;

// Counts line ends, so a last line without one is not included.
int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(EffectsTest, ClippingKeepsChildrenInsideItsRectangle) {
    // The rectangle is in the node's own coordinates. With the node at (200, 100) it covers x
    // 210..310 and y 120..170 on the screen.
    auto* clip = ClippingRectangleNode::create(Rect(10, 20, 100, 50));
    clip->setPosition(200, 100);
    auto* sprite = Sprite::create(picture("p.png", 300, 300));
    clip->addChild(sprite);
    scene->addChild(clip);
    // Uses the same texture outside the clip: the two sprites must stay separate draws, as only
    // one of them is clipped.
    auto* outside = Sprite::create("p.png");
    scene->addChild(outside);
    advance(Director::kFrameStep);
    const auto draws = backend.callsOf(TextureCache::getInstance().getTextureForKey("p.png").get());
    ASSERT_EQ(draws.size(), 2u);
    ASSERT_TRUE(draws[0]->clip.has_value());
    EXPECT_EQ(draws[0]->clip->x, 210);
    // The recorded clip counts y from the top of the 540 high screen, so the upper edge at 170
    // becomes 370.
    EXPECT_EQ(draws[0]->clip->y, 540 - 170);
    EXPECT_EQ(draws[0]->clip->width, 100);
    EXPECT_EQ(draws[0]->clip->height, 50);
    EXPECT_FALSE(draws[1]->clip.has_value());

    EXPECT_TRUE(ClippingRectangleNode::isPointVisible(sprite, {250, 150}));
    // y 200 is above the clip's upper edge at 170; once clipping is switched off, the same point
    // counts as visible.
    EXPECT_FALSE(ClippingRectangleNode::isPointVisible(sprite, {250, 200}));
    clip->setClippingEnabled(false);
    EXPECT_TRUE(ClippingRectangleNode::isPointVisible(sprite, {250, 200}));
}

class ParticleSystemTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("spark.png", 8, 8);
        // A fixed seed gives the particles the same random values on each run.
        Random::seed(3);
    }
};

TEST_F(ParticleSystemTest, EmitsOnTheClockAndRemovesItselfWhenDone) {
    auto* emitter = ParticleSystem::create(textFile("burst.plist", particlePlist()));
    emitter->setAutoRemoveOnFinish(true);
    emitter->setPosition(480, 270);
    scene->addChild(emitter);
    EXPECT_EQ(emitter->getParticleCount(), 0);  // nothing happens between frames
    advance(0.25f);
    EXPECT_GT(emitter->getParticleCount(), 0);
    const auto draws =
        backend.callsOf(TextureCache::getInstance().getTextureForKey("spark.png").get());
    ASSERT_EQ(draws.size(), 1u);
    // One quad of four vertices for each living particle, all in a single draw call.
    EXPECT_EQ(draws.front()->vertices.size(),
              4u * static_cast<unsigned>(emitter->getParticleCount()));
    EXPECT_EQ(draws.front()->blend, BlendMode::Additive);

    // The emitter removes itself from the scene further down; this reference lets the test still
    // ask for its parent afterwards.
    emitter->retain();
    // At 1.25 s emission, which lasts 0.5 s, is over, but particles born near its end live for
    // another second, so the emitter has to stay.
    advance(1.0f);  // emission over, particles still flying
    EXPECT_FALSE(emitter->isActive());
    EXPECT_NE(emitter->getParent(), nullptr);
    advance(0.6f);  // the last one dies after 0.5 + 1 seconds
    EXPECT_EQ(emitter->getParent(), nullptr);
    emitter->release();
}

// A duration of -1 means no end. After 3 s, twice the life of the default burst, the emitter is
// still active even though it may remove itself.
TEST_F(ParticleSystemTest, EndlessEmittersStayAndStopOnRequest) {
    auto* emitter = ParticleSystem::create(
        textFile("rain.plist", particlePlist({{"duration", "<real>-1</real>"}})));
    emitter->setAutoRemoveOnFinish(true);
    scene->addChild(emitter);
    advance(3);
    EXPECT_TRUE(emitter->isActive());
    EXPECT_EQ(emitter->getParent(), scene);
    emitter->stopSystem();
    emitter->retain();
    // Longer than the one second a particle lives, so the last one is gone and the stopped emitter
    // leaves the scene.
    advance(1.1f);
    EXPECT_EQ(emitter->getParent(), nullptr);
    emitter->release();
}

TEST_F(ParticleSystemTest, DamagedOrMissingFilesGiveAnEmptyEmitterAndOneLine) {
    // A file that was never written, one cut off in the middle, and one with nothing in it.
    const std::string cases[] = {"missing.plist",
                                 textFile("broken.plist", "<plist><dict><key>duration</key>"),
                                 textFile("empty.plist", "")};
    for (const std::string& name : cases) {
        // Empties the log, so that the count below covers only this one creation.
        Log::takeRecent();
        auto* emitter = ParticleSystem::create(name);
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(countLines(Log::takeRecent()), 1) << name;
        emitter->setAutoRemoveOnFinish(true);
        scene->addChild(emitter);
        // Needed because the empty emitter finishes, and leaves the scene, within the very next
        // frame.
        emitter->retain();
        advance(Director::kFrameStep);
        EXPECT_EQ(emitter->getParticleCount(), 0);
        EXPECT_EQ(emitter->getParent(), nullptr);  // finished at once
        emitter->release();
    }
}

// The dot hangs on the disc, 50 units to the right of its middle, and is carried round as the disc
// makes one full turn in 2 s, a quarter turn every half second.
const char* const kLogo = R"({
  "width": 200, "height": 200,
  "parts": [
    { "name": "disc", "region": "disc", "x": 0, "y": 0 },
    { "name": "dot", "region": "dot", "parent": "disc", "x": 50, "y": 0, "opacity": 0.5 }
  ],
  "animations": {
    "animation": { "duration": 2, "timelines": [
      { "part": "disc", "property": "rotation",
        "keys": [ { "time": 0, "value": 0 }, { "time": 2, "value": 360 } ] } ] }
  }
})";

class SkeletonAnimationTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("logo.png", 128, 64);
        // The first line names the page; each further line gives a region's name, x, y, width and
        // height in pixels. The two regions have to fit on the 128 x 64 page.
        textFile("logo.atlas.txt", "logo.png\ndisc 0 0 64 64\ndot 64 0 16 16\n");
        textFile("logo.json", kLogo);
    }
};

TEST_F(SkeletonAnimationTest, PlaysOnTheClockAndDrawsPartsInOrder) {
    auto* logo = SkeletonAnimation::createWithJsonFile("logo.json", "logo.atlas.txt", 2);
    ASSERT_TRUE(logo->isLoaded());
    logo->setPosition(480, 270);
    EXPECT_TRUE(logo->setAnimation(0, "animation", true));
    // An unknown name is refused and leaves the animation already set in place: the quarter turn
    // below still happens.
    EXPECT_FALSE(logo->setAnimation(0, "dance", true));
    scene->addChild(logo);
    // 200 x 200 units at scale 2, centred on the position.
    EXPECT_EQ(logo->getContentSize(), Size(400, 400));
    // 400 units wide and high around (480, 270): the lower left corner is (480 - 200, 270 - 200).
    EXPECT_EQ(logo->getBoundingBox(), Rect(280, 70, 400, 400));
    // Parts are numbered in the order of the file, so 1 is the dot. Positions are in the node's
    // own space, where the middle is 200, and 50 units at scale 2 make 100.
    EXPECT_NEAR(logo->getPartPosition(1).x, 200 + 100, 1e-3f);  // 50 units right of the middle

    advance(0.5f);  // a quarter turn clockwise carries the dot below the middle
    EXPECT_NEAR(logo->getPartPosition(1).x, 200, 0.5f);
    EXPECT_NEAR(logo->getPartPosition(1).y, 200 - 100, 0.5f);
    const auto draws =
        backend.callsOf(TextureCache::getInstance().getTextureForKey("logo.png").get());
    ASSERT_EQ(draws.size(), 2u);
    // 0.5 of 255 is 127.5, rounded up.
    EXPECT_EQ(draws[1]->vertices.front().color.a, 128);  // the dot, drawn last, half opaque
    // The disc covers 64 x 64 units at scale 2 around the screen's centre.
    float left = 1e9f, right = -1e9f;
    // Finds the disc's extent across the screen. After exactly a quarter turn the square's sides
    // are upright again, so the width is its side of 128; halfway there it would be about 181.
    for (const Vertex2D& v : draws[0]->vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
    }
    EXPECT_NEAR(right - left, 128, 0.5f);
    EXPECT_NEAR((left + right) / 2, 480, 0.5f);

    advance(2.0f);  // looping: 2.5 s is the same pose as 0.5 s
    EXPECT_NEAR(logo->getPartPosition(1).y, 200 - 100, 0.5f);
}

// While the animation runs, the director names a time for the next frame. Once it has ended and
// nothing else moves, the answer is negative, meaning that no frame is asked for.
TEST_F(SkeletonAnimationTest, APlayedOutAnimationHoldsItsLastPoseAndAsksForNoFrames) {
    auto* logo = SkeletonAnimation::createWithJsonFile("logo.json", "logo.atlas.txt", 1);
    scene->addChild(logo);
    ASSERT_TRUE(logo->setAnimation(0, "animation", false));
    advance(0.5f);
    EXPECT_GE(Director::getInstance().secondsUntilNextFrame(), 0);
    // 2.5 s in all, past the end at 2 s. The pose has to stay at the last key, 360 degrees, which
    // looks like the start.
    advance(2.0f);
    EXPECT_NEAR(logo->getPartPosition(1).x, 100 + 50, 1e-2f);  // a full turn: back at the start
    advance(Director::kFrameStep);
    EXPECT_LT(Director::getInstance().secondsUntilNextFrame(), 0);
}

TEST_F(SkeletonAnimationTest, ThePageIsFoundBesideTheAtlasFirst) {
    // The fixture has already written a logo.png at the top level, so the page's name alone would
    // fit both files.
    picture("tarn/logo.png", 64, 64);  // a different page of the same name
    textFile("tarn/logo.atlas.txt", "logo.png\ndisc 0 0 64 64\ndot 0 0 16 16\n");
    auto* logo = SkeletonAnimation::createWithJsonFile("logo.json", "tarn/logo.atlas.txt", 1);
    scene->addChild(logo);
    advance(Director::kFrameStep);
    // Asked by the full path: the disc and the dot must both be drawn from the page in the atlas's
    // own folder.
    EXPECT_EQ(
        backend.callsOf(TextureCache::getInstance().getTextureForKey("tarn/logo.png").get()).size(),
        2u);
}

TEST_F(SkeletonAnimationTest, DamagedFilesGiveAnEmptyNodeAndOneLine) {
    // The part names a region that the atlas does not have.
    textFile("bad.json", "{\"parts\": [ {\"name\": \"x\", \"region\": \"nowhere\"} ]}");
    // The disc's region is 640 pixels wide on a page of 128, so it reaches beyond the picture.
    textFile("wide.atlas.txt", "logo.png\ndisc 0 0 640 64\ndot 64 0 16 16\n");
    textFile("garbage.json", "{{{{");
    const std::pair<const char*, const char*> cases[] = {{"missing.json", "logo.atlas.txt"},
                                                         {"logo.json", "missing.atlas.txt"},
                                                         {"garbage.json", "logo.atlas.txt"},
                                                         {"bad.json", "logo.atlas.txt"},
                                                         {"logo.json", "wide.atlas.txt"}};
    for (const auto& [json, atlas] : cases) {
        Log::takeRecent();
        auto* logo = SkeletonAnimation::createWithJsonFile(json, atlas, 1);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(countLines(Log::takeRecent()), 1) << json << " " << atlas;
        EXPECT_FALSE(logo->isLoaded());
        // Without a loaded skeleton even the right animation name is refused.
        EXPECT_FALSE(logo->setAnimation(0, "animation", true));
        scene->addChild(logo);
        // An empty node must also get through a frame in the scene. It is taken out again so that
        // the next pair starts without it.
        advance(Director::kFrameStep);
        logo->removeFromParent();
    }
    EXPECT_TRUE(backend.calls.empty());
}

}  // namespace
