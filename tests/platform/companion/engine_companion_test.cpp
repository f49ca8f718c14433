/*
 * Runs EngineCompanion against the real Director and a scene. Requests go in through
 * companionMethods(), callbacks come back through nativeMethods() and are counted, and
 * director.advance() moves the time. The fixture runs its scene and registers the callbacks before
 * a test builds a companion. The director and the method tables are shared across tests, so they
 * are put back afterwards.
 */
#include "platform/companion/engine_companion.h"

#include <gtest/gtest.h>

#include "platform/companion/ad_countdown_overlay.h"
#include "platform/companion/method_table.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "support/temp_dir.h"

namespace companion {
namespace {

// No answer at all counts as not available, so this can also be asked once no companion is there
// to reply.
bool isAvailable() {
    const auto answer = companionMethods().call(kIsRewardedAdAvailable, {});
    return answer && std::get<bool>(*answer);
}

// The game's side of the bridge, reduced to counting the callbacks.
class EngineCompanionTest : public ::testing::Test {
  protected:
    testing_support::TempWritableDir dir;
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;
    int loads = 0;
    int rewards = 0;
    int touchesBehind = 0;

    void SetUp() override {
        director.reset();
        scene = engine::Scene::create();
        auto* behind = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255});
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The listener ranks by its layer's place in the scene,
        // so something drawn above can take the tap first.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBehind;
            return true;
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, behind);
        scene->addChild(behind);
        director.runWithScene(scene);
        nativeMethods().add(kRewardedOnLoad, [this](const Arguments&) {
            ++loads;
            return Value{};
        });
        nativeMethods().add(kRewardedOnReward, [this](const Arguments&) {
            ++rewards;
            return Value{};
        });
    }
    void TearDown() override {
        // The callbacks capture this fixture and must not stay in the shared table after it is
        // gone.
        nativeMethods().removeClass(kAdsAdapter);
        director.reset();
    }

    engine::Node* overlay() const { return scene->getChildByName(AdCountdownOverlay::kNodeName); }
    // Ends the touch it began, so the next tap can reuse id 1.
    void tap() {
        director.getEventDispatcher().dispatchTouch(engine::TouchPhase::Began, 1, {480, 270});
        director.getEventDispatcher().dispatchTouch(engine::TouchPhase::Ended, 1, {480, 270});
    }
};

TEST_F(EngineCompanionTest, TheVideoCountsDownOverTheSceneAndHoldsItsTouches) {
    CompanionSettings settings;
    // First load after 2 s, later loads 4 s after a video, and a video of 3 s.
    settings.adTiming = {2.0f, 4.0f, 3};
    EngineCompanion desktop(settings, "NotoSans-Bold.ttf");

    director.advance(1.5f);
    EXPECT_FALSE(isAvailable());
    director.advance(0.6f);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(isAvailable());

    companionMethods().call(kShowRewardedAd, {});
    ASSERT_NE(overlay(), nullptr);
    tap();
    EXPECT_EQ(touchesBehind, 0);

    director.advance(3.1f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(rewards, 1);
    tap();
    EXPECT_EQ(touchesBehind, 1);

    // Shown at 2.1 s, the video ends near 5.1 s and the next load is due near 9.1 s; this advance
    // reaches 9.2 s.
    director.advance(4.0f);
    EXPECT_EQ(loads, 2);
}

TEST_F(EngineCompanionTest, PendingDelaysEndWithTheCompanion) {
    {
        CompanionSettings settings;
        settings.adTiming = {2.0f, 4.0f, 3};
        EngineCompanion desktop(settings, "NotoSans-Bold.ttf");
    }
    // The load was due at 2 s, but the companion was destroyed at the end of the block above.
    director.advance(5.0f);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(isAvailable());
}

}  // namespace
}  // namespace companion
