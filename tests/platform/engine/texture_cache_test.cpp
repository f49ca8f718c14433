/*
 * Checks which textures stay in the cache when one screen replaces another. The fixture writes
 * small images, opens a screen as a scene of sprites, runs one frame, and then asks the cache by
 * file name what is left. A picture survives if the new scene shows it, a loaded sheet names it as
 * its page, or it was loaded through keepImage. The cache, the frame cache and the director are
 * shared singletons, so the order of opens, keeps and removals within a test decides what its
 * checks see.
 */
#include "platform/engine/texture_cache.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"

namespace {

using namespace engine;

class LeftScreens : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* picture : {"menu_bg.png", "market_bg.png", "shared.png", "skin.png"}) {
            writeImage(picture, 16, 8);
        }
        writeImage("glow.png", 48, 24);
    }

    // A screen showing the given pictures, run in place of the current one.
    static Scene* open(std::initializer_list<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* picture : pictures) scene->addChild(Sprite::create(picture));
        Director::getInstance().replaceScene(scene);
        // Runs a frame after the replacement, so checks made right after open() see the cache as
        // the next frame leaves it.
        Director::getInstance().advance(Director::kFrameStep);
        return scene;
    }

    // Relies on the lookup giving null for an absent key instead of loading the file; otherwise no
    // check for a freed picture could pass.
    static bool cached(const char* picture) {
        return TextureCache::getInstance().getTextureForKey(picture) != nullptr;
    }
};

TEST_F(LeftScreens, ThePicturesOnlyALeftScreenShowedAreFreed) {
    auto& textures = TextureCache::getInstance();
    ASSERT_NE(textures.keepImage("skin.png"), nullptr);
    Scene* menu = open({"menu_bg.png", "shared.png"});
    menu->addChild(Sprite::createWithSpriteFrameName("glow.png"));
    Director::getInstance().advance(Director::kFrameStep);
    EXPECT_EQ(textures.getTextureCount(), 4u);
    // Four bytes a pixel: the three 16 x 8 pictures take 512 bytes each and glow.png 4608, 6144 in
    // all.
    EXPECT_EQ(textures.getPixelBytes(), 3u * 16 * 8 * 4 + 48 * 24 * 4);

    open({"market_bg.png", "shared.png"});
    EXPECT_FALSE(cached("menu_bg.png"));
    EXPECT_FALSE(cached("glow.png"));  // its frame went with the menu
    EXPECT_TRUE(cached("shared.png"));
    EXPECT_TRUE(cached("market_bg.png"));
    EXPECT_TRUE(cached("skin.png"));  // kept while nothing shows it

    // The menu comes back with its pictures loaded again.
    Scene* again = open({"menu_bg.png"});
    // The frame of this name went with the first menu, so the call has to build it anew from the
    // image file.
    auto* glow = Sprite::createWithSpriteFrameName("glow.png");
    ASSERT_NE(glow, nullptr);
    again->addChild(glow);
    ASSERT_NE(glow->getTexture(), nullptr);
    EXPECT_EQ(glow->getContentSize(), Size(48, 24));
    EXPECT_TRUE(cached("menu_bg.png"));
    EXPECT_FALSE(cached("market_bg.png"));
    EXPECT_FALSE(cached("shared.png"));
}

TEST_F(LeftScreens, ASheetInUseKeepsItsPageAndAKeptPictureGoesOnlyWhenRemoved) {
    writeFile("menu.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>dot.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
      <key>sourceSize</key><string>{8,8}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>shared.png</string></dict>
</dict></plist>
)");
    auto& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("menu.plist");
    // No screen below shows skin.png or shared.png, so only the keep and the loaded sheet can hold
    // them across the two switches.
    TextureCache::getInstance().keepImage("skin.png");
    open({"menu_bg.png"});
    open({"market_bg.png"});
    EXPECT_TRUE(cached("shared.png"));  // the sheet is still loaded
    frames.removeSpriteFramesFromFile("menu.plist");
    TextureCache::getInstance().removeTextureForKey("skin.png");
    // Loading with addImage does not renew the keep that the removal ended, so the next switch
    // frees the picture.
    TextureCache::getInstance().addImage("skin.png");
    open({"menu_bg.png"});
    EXPECT_FALSE(cached("shared.png"));
    EXPECT_FALSE(cached("skin.png"));  // loaded again, but no longer kept
}

}  // namespace
