/*
 * Checks helpers that act on existing nodes: the click effect, the rippling letters and the
 * collection of animation frames. The fixture runs an empty scene, and time passes only when a
 * test advances the director, so an animation can be inspected at a chosen moment. The director
 * and the frame cache are shared by the whole program and are emptied around each test. Null nodes
 * are passed as well, and those calls only have to return.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/services/log.h"
#include "widgets/ui_utils.h"

namespace {

// Gives the sprite frames a texture to refer to. Only its size of 8 by 8 is set; no picture is
// loaded.
class PlainTexture : public engine::Texture {
  public:
    PlainTexture() : engine::Texture(8, 8) {}
};

class NodeHelpersTest : public ::testing::Test {
  protected:
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;

    void SetUp() override {
        director.reset();
        engine::Log::setQuiet(true);
        scene = engine::Scene::create();
        // Actions advance only in a running scene, so nodes that animate are added to this one.
        director.runWithScene(scene);
    }
    void TearDown() override {
        // Frames left behind would be found by name in the next test and could hide a missing one.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        director.reset();
        engine::Log::setQuiet(false);
    }

    // Counts instead of looking one up, because finding a child by name would not reveal a second
    // copy.
    static std::size_t childrenNamed(const engine::Node* node, const std::string& name) {
        std::size_t count = 0;
        for (const auto* child : node->getChildren()) count += child->getName() == name ? 1 : 0;
        return count;
    }
};

TEST_F(NodeHelpersTest, AClickEffectIsAddedOnceCentredAndSizedToItsNode) {
    auto* button = engine::Node::create();
    button->setContentSize({100, 60});
    scene->addChild(button);
    ui_utils::add_click_effect(button);
    ui_utils::add_click_effect(button);
    ASSERT_EQ(childrenNamed(button, "click_effect_particle"), 1u);
    const auto* effect = button->getChildByName("click_effect_particle");
    EXPECT_EQ(effect->getPosition(), engine::Vec2(50, 30));
    // The effect is sized by the shorter side of the 100 by 60 node: 60 / 200 = 0.3.
    EXPECT_FLOAT_EQ(effect->getScale(), 60.0f / 200.0f);

    ui_utils::remove_click_effect(button);
    EXPECT_EQ(childrenNamed(button, "click_effect_particle"), 0u);
    // Removing an effect that is no longer there is allowed, so callers need not keep track of it.
    ui_utils::remove_click_effect(button);
    ui_utils::add_click_effect(nullptr);
    ui_utils::remove_click_effect(nullptr);
}

TEST_F(NodeHelpersTest, LettersRippleOneAfterTheOtherAndReturnToTheirSize) {
    auto* label = engine::Label::createWithTTF("WIN", ui_utils::getFontFile(), 30);
    scene->addChild(label);
    ui_utils::animate_text(label, 1.5f, 0.25f);
    // Halfway through the first letter's growth the others are still waiting.
    director.advance(0.125f);
    EXPECT_GT(label->getLetter(0)->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(label->getLetter(2)->getScale(), 1.0f);
    // At 0.285 seconds in all, the third letter has started to grow; one more second is enough for
    // all three to be back at scale 1.
    director.advance(0.16f);
    EXPECT_GT(label->getLetter(2)->getScale(), 1.0f);
    director.advance(1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(label->getLetter(i)->getScale(), 1.0f, 1e-4) << i;
    ui_utils::animate_text(nullptr, 1.5f, 0.25f);
}

TEST_F(NodeHelpersTest, AnimationFramesFollowThePatternAndSkipWhatIsMissing) {
    const auto texture = std::make_shared<PlainTexture>();
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (const char* name :
         {"coin_01.png", "coin_02.png", "coin_04.png", "spin7.png", "ok%1.png"}) {
        cache.addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 8, 8}), name);
    }
    // Number 3 has no frame and is left out without leaving a gap or a null entry; the others keep
    // their order.
    EXPECT_EQ(ui_utils::get_animation("coin_%02d.png", 1, 4),
              (std::vector<engine::SpriteFrame*>{cache.getSpriteFrameByName("coin_01.png"),
                                                 cache.getSpriteFrameByName("coin_02.png"),
                                                 cache.getSpriteFrameByName("coin_04.png")}));
    EXPECT_EQ(ui_utils::get_animation("spin%d.png", 7, 7).size(), 1u);
    // The range ends at the largest int. Counting with an int until it exceeds the end would
    // overflow here, so the loop has to stop at the last number itself. Only that number has a
    // frame, hence a single result.
    cache.addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 8, 8}), "spin2147483647.png");
    EXPECT_EQ(ui_utils::get_animation("spin%d.png", std::numeric_limits<int>::max() - 1,
                                      std::numeric_limits<int>::max())
                  .size(),
              1u);
    // A doubled percent sign is a literal one and not a conversion, so the name becomes ok%1.png.
    EXPECT_EQ(ui_utils::get_animation("ok%%%d.png", 1, 1).size(), 1u);
    // A range that runs backwards is empty; it is not reversed.
    EXPECT_TRUE(ui_utils::get_animation("coin_%02d.png", 4, 1).empty());
    // A pattern needs exactly one integer conversion. None, two, an unfinished one or another type
    // gives no frames. Formatting an int with %s would treat it as a pointer, and %n would write
    // to memory, so such patterns must be refused before they are formatted.
    for (const char* unusable : {"coin.png", "coin_%s.png", "coin_%d_%d.png", "coin_%", "%n%d"}) {
        EXPECT_TRUE(ui_utils::get_animation(unusable, 1, 4).empty()) << unusable;
    }
}

}  // namespace
