/*
 * Checks that a skin preview shows two differently textured checkers, laid out and tumbling inside
 * a 96 unit square, and that tinting the preview reaches both of their meshes.
 */
#include "pieces/bgp_preview.h"

#include <gtest/gtest.h>

#include "pieces/checker_3d.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_cache.h"
#include "platform/services/log.h"
#include "widgets/fit.h"
#include "widgets/widget_fixture.h"

namespace {

class BGPPreviewTest : public widget_test::WidgetTest {
  protected:
    // The mesh and the two textures of skin 9 are set up before a test creates its preview, which
    // looks them up by these names.
    void SetUp() override {
        WidgetTest::SetUp();
        box("dice/pul1/pul.obj", 1, 0.2f, 1);
        picture("dice/pul1/pul_texture-09.png", 8, 8);
        picture("dice/pul1/pul_texture-10.png", 8, 8);
    }
};

TEST_F(BGPPreviewTest, ShowsTheTwoCheckersOfASkinTumbling) {
    auto* preview = info_bar::BGPPreview::create(9);
    ASSERT_NE(preview, nullptr);
    scene->addChild(preview);
    EXPECT_EQ(preview->getContentSize(), engine::Size(96, 96));
    const Checker3D* first = preview->getFirst();
    const Checker3D* second = preview->getSecond();
    EXPECT_EQ(preview->getChildByName("p1"), first);
    EXPECT_EQ(preview->getChildByName("p2"), second);
    // Skin 9 uses a pair of consecutive textures, 09 for the first checker and 10 for the second.
    EXPECT_EQ(first->getModel()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey("dice/pul1/pul_texture-09.png"));
    EXPECT_EQ(second->getModel()->getTexture(),
              engine::TextureCache::getInstance().getTextureForKey("dice/pul1/pul_texture-10.png"));
    // The lookups above would also agree if both sides were null, so this makes sure a texture was
    // found.
    EXPECT_NE(first->getModel()->getTexture(), nullptr);
    // 0.34 * 96 puts the first checker at 32.64 on both axes; at 0.4 * 96 the second is 38.4 wide.
    EXPECT_EQ(first->getPosition(), engine::Vec2(0.34f * 96, 0.34f * 96));
    EXPECT_NEAR(ui_utils::scaled_size(second).width, 0.4f * 96, 1e-3);
    EXPECT_FLOAT_EQ(first->getModel()->getGlobalZOrder(), 2);
    EXPECT_GT(first->getModel()->getNumberOfRunningActions(), 0u);
    // One second is enough for the opening tumble to end in the lying pose, so animate below
    // starts a new one.
    advance(1.0f);
    EXPECT_TRUE(sameTurn(first->getModel()->getRotation3D(), {-90, 0, 165}));
    preview->animate();
    EXPECT_GT(second->getModel()->getNumberOfRunningActions(), 0u);
}

TEST_F(BGPPreviewTest, ATintColoursBothCheckers) {
    auto* preview = info_bar::BGPPreview::create(9);
    // Empties the log, so the message found at the end comes from setColor.
    engine::Log::takeRecent();
    const engine::Color3B grey{120, 120, 120};
    preview->setColor(grey);
    EXPECT_EQ(preview->getFirst()->getModel()->getColor(), grey);
    EXPECT_EQ(preview->getSecond()->getModel()->getColor(), grey);
    EXPECT_NE(engine::Log::takeRecent().find("set color bgppreview"), std::string::npos);
}

}  // namespace
