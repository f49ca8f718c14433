/*
 * Covers the skeleton animation chain: the atlas text that names picture regions, the JSON that
 * describes parts and timelines, the easing curves, and the player that turns them into a pose.
 * The player tests load the shared sample document, set an animation on a track, advance by
 * seconds and then read pose() or partTransforms(). Parts are addressed by their index in the
 * document, so 0 is the disc and 1 is its child, the star.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/ui/skeleton_atlas.h"
#include "platform/engine/ui/skeleton_data.h"
#include "platform/engine/ui/skeleton_player.h"

namespace {

using namespace engine;

// The disc turns 360 degrees in 2 seconds, so 180 a second, which the player tests count on. The
// star's opacity keys are listed out of order on purpose, and "rise" moves a property that
// "animation" leaves alone, so the two can run on separate tracks.
const char* const kSkeleton = R"({
  "width": 1024, "height": 1024,
  "parts": [
    { "name": "disc", "region": "disc", "parent": "", "x": 10, "y": 0 },
    { "name": "star", "region": "star", "parent": "disc", "x": 100, "y": 0,
      "scaleX": 2, "opacity": 0.5, "anchorX": 0, "anchorY": 1 }
  ],
  "animations": {
    "animation": {
      "duration": 2.0,
      "timelines": [
        { "part": "disc", "property": "rotation",
          "keys": [ { "time": 0, "value": 0, "ease": "linear" }, { "time": 2, "value": 360 } ] },
        { "part": "star", "property": "opacity",
          "keys": [ { "time": 1, "value": 1, "ease": "step" }, { "time": 0, "value": 0, "ease": "inout" },
                    { "time": 2, "value": 0 } ] }
      ]
    },
    "rise": { "duration": 1, "timelines": [
        { "part": "disc", "property": "y", "keys": [ { "time": 0, "value": 0, "ease": "out" },
                                                    { "time": 1, "value": 100 } ] } ] }
  }
})";

// A failed parse is reported but yields empty data instead of stopping the test. The result is
// shared because a player is constructed from a shared pointer to constant data.
std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& json = kSkeleton) {
    std::string error;
    auto data = parseSkeletonData(json, error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const SkeletonData>(data.value_or(SkeletonData{}));
}

TEST(SkeletonAtlas, ReadsThePageAndTheRegions) {
    std::string error;
    // Blank lines, spaces around the picture name and a Windows line ending must all be tolerated.
    // Each region line is a name followed by x, y, width and height.
    const auto atlas =
        parseSkeletonAtlas("\n  logo.png \r\ndisc 0 0 512 512\n\nstar 512 0 64 32\n", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->pagePicture, "logo.png");
    ASSERT_EQ(atlas->regions.size(), 2u);
    const AtlasRegion* star = atlas->find("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->x, 512);
    EXPECT_EQ(star->height, 32);
    EXPECT_EQ(atlas->find("moon"), nullptr);
}

TEST(SkeletonAtlas, DamagedAtlasesAreRefused) {
    // In order: no text, blank lines only, a missing number, a letter for a number, a zero width,
    // a negative origin, an extra word, and one region name used twice.
    const char* const cases[] = {"",
                                 "\n\n",
                                 "logo.png\ndisc 0 0 512",
                                 "logo.png\ndisc 0 0 a 5",
                                 "logo.png\ndisc 0 0 0 5",
                                 "logo.png\ndisc -1 0 5 5",
                                 "logo.png\ndisc 0 0 5 5 extra",
                                 "logo.png\na 0 0 5 5\na 1 1 5 5"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(parseSkeletonAtlas(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonData, ReadsPartsWithDefaultsAndSortsKeys) {
    const auto data = loadSkeleton();
    ASSERT_EQ(data->parts.size(), 2u);
    // Parents become indices into the parts list, with -1 for a part that has none.
    EXPECT_EQ(data->parts[0].parent, -1);
    EXPECT_EQ(data->parts[1].parent, 0);
    // The disc gives neither a scale nor an anchor, so it gets scale 1 and a centred anchor of
    // 0.5.
    EXPECT_FLOAT_EQ(data->parts[0].scaleY, 1);
    EXPECT_FLOAT_EQ(data->parts[0].anchorX, 0.5f);
    EXPECT_FLOAT_EQ(data->parts[1].anchorY, 1);
    const Timeline& opacity = data->animations.at("animation").timelines[1];
    // The file lists the times 1, 0, 2. After sorting, the key at time 0 comes first and must have
    // kept its own ease.
    ASSERT_EQ(opacity.keys.size(), 3u);
    EXPECT_FLOAT_EQ(opacity.keys[0].time, 0);
    EXPECT_EQ(opacity.keys[0].ease, Ease::InOut);
}

TEST(SkeletonData, DamagedDocumentsAreRefused) {
    // Besides malformed JSON and wrong types, these hold rules about references: part names are
    // unique, a parent must be listed before its child and cannot be the part itself, and a
    // timeline must name an existing part, a known property and at least one complete key.
    const char* const cases[] = {
        "",
        "[1, 2]",
        "{\"width\": 5}",
        "{\"parts\": {}}",
        "{\"parts\": [ 3 ]}",
        "{\"parts\": [ {\"name\": \"a\", \"x\": \"left\"} ]}",
        "{\"parts\": [ {\"name\": \"a\"}, {\"name\": \"a\"} ]}",
        "{\"parts\": [ {\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\"} ]}",
        "{\"parts\": [ {\"name\": \"a\", \"parent\": \"a\"} ]}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": []}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"duration\": -1}}}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"timelines\": "
        "[ {\"part\": \"b\", \"property\": \"x\", \"keys\": [ {\"time\": 0, \"value\": 1} ]} ]}}}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"timelines\": "
        "[ {\"part\": \"a\", \"property\": \"skew\", \"keys\": [ {\"time\": 0, \"value\": 1} ]} "
        "]}}}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"timelines\": "
        "[ {\"part\": \"a\", \"property\": \"x\", \"keys\": [] } ]}}}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"timelines\": "
        "[ {\"part\": \"a\", \"property\": \"x\", \"keys\": [ {\"time\": 0} ]} ]}}}",
        "{\"parts\": [ {\"name\": \"a\"} ], \"animations\": {\"m\": {\"timelines\": "
        "[ {\"part\": \"a\", \"property\": \"x\", \"keys\": [ {\"time\": 0, \"value\": 1, "
        "\"ease\": \"bounce\"} ]} ]}}}",
    };
    for (const char* json : cases) {
        std::string error;
        EXPECT_FALSE(parseSkeletonData(json, error)) << json;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonEase, CurvesMeetTheirEndsAndBend) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The curves are cubic. At a quarter, In gives 0.25^3 = 0.015625, Out gives 1 - 0.75^3 =
    // 0.578125 and InOut gives 4 * 0.25^3 = 0.0625. Step stays at 0 for as long as its stretch
    // lasts.
    const Case cases[] = {{Ease::Linear, 0.25f, 0.5f},
                          {Ease::In, 0.015625f, 0.125f},
                          {Ease::Out, 0.578125f, 0.875f},
                          {Ease::InOut, 0.0625f, 0.5f},
                          {Ease::Step, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(applyEase(c.ease, 0.25f), c.atQuarter, 1e-6f);
        EXPECT_NEAR(applyEase(c.ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_NEAR(applyEase(c.ease, 0), 0, 1e-6f);
    }
    // The second half of InOut mirrors the first: 1 - 0.0625 = 0.9375.
    EXPECT_NEAR(applyEase(Ease::InOut, 0.75f), 0.9375f, 1e-6f);
}

TEST(SkeletonPlayer, InterpolatesBetweenKeysWithTheEarlierKeysEase) {
    SkeletonPlayer player(loadSkeleton());
    ASSERT_TRUE(player.setAnimation(0, "animation", false));
    // Half a second at 180 degrees a second is 90.
    player.advance(0.5f);
    EXPECT_NEAR(player.pose()[0].rotation, 90, 1e-3f);
    EXPECT_NEAR(player.pose()[1].opacity, 0.5f, 1e-3f);  // inout from 0 to 1 halfway
    // Now at 1.25 s, between the keys at 1 and 2. The ease belongs to the key a stretch starts
    // from, here the step key at 1.
    player.advance(0.75f);
    EXPECT_NEAR(player.pose()[1].opacity, 1, 1e-6f);  // step holds 1 until the last key
    // Far past the 2-second duration: without looping, the last key's values stay in force.
    player.advance(5);
    EXPECT_NEAR(player.pose()[0].rotation, 360, 1e-3f);  // held at the end
    EXPECT_NEAR(player.pose()[1].opacity, 0, 1e-6f);
}

TEST(SkeletonPlayer, LoopingWrapsByTheDuration) {
    SkeletonPlayer player(loadSkeleton());
    ASSERT_TRUE(player.setAnimation(0, "animation", true));
    // 2.5 s wraps to 0.5 s, so the disc is at 90 degrees again.
    player.advance(2.5f);
    EXPECT_NEAR(player.pose()[0].rotation, 90, 1e-3f);
    // The tolerance is wider because 600 additions of a rounded 1/60 drift a little; 0.05 degrees
    // allows for about 0.0003 s.
    for (int i = 0; i < 600; ++i) player.advance(1.0f / 60);  // ten seconds: five more loops
    EXPECT_NEAR(player.pose()[0].rotation, 90, 0.05f);
}

TEST(SkeletonPlayer, HigherTracksOverrideOnlyWhatTheyAnimate) {
    SkeletonPlayer player(loadSkeleton());
    // An unknown name is reported by the return value and leaves the track usable for the next
    // call.
    EXPECT_FALSE(player.setAnimation(0, "missing", true));
    ASSERT_TRUE(player.setAnimation(0, "animation", true));
    ASSERT_TRUE(player.setAnimation(1, "rise", false));
    player.advance(0.5f);
    EXPECT_NEAR(player.pose()[0].rotation, 90, 1e-3f);
    // Out at one half is 1 - 0.5^3 = 0.875, and the key range is 100.
    EXPECT_NEAR(player.pose()[0].y, 87.5f, 1e-3f);  // "out" ease halfway
    // Clearing a track shows at once, without another advance: y falls back to the disc's own 0,
    // as track 0 does not animate it.
    player.clearTrack(1);
    EXPECT_NEAR(player.pose()[0].y, 0, 1e-6f);
}

TEST(SkeletonPlayer, ChildrenInheritTheParentsTransform) {
    SkeletonPlayer player(loadSkeleton());
    ASSERT_TRUE(player.setAnimation(0, "animation", false));
    player.advance(0.5f);  // the disc has turned 90 degrees clockwise
    const auto transforms = player.partTransforms();
    // Turning (100, 0) by 90 degrees clockwise gives (0, -100), since y points up; the disc's own
    // position adds 10 to x.
    const Vec3 origin = transforms[1].transformPoint({0, 0, 0});  // 100 right of the disc
    EXPECT_NEAR(origin.x, 10, 1e-3f);
    EXPECT_NEAR(origin.y, -100, 1e-3f);
    // The star's scaleX of 2 puts this point 102 along the turned axis, hence y = -102.
    const Vec3 unitX = transforms[1].transformPoint({1, 0, 0});  // the star's x, stretched by 2
    EXPECT_NEAR(unitX.x, 10, 1e-3f);
    EXPECT_NEAR(unitX.y, -102, 1e-3f);
}

}  // namespace
