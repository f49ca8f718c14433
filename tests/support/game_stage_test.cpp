// A game stage serves the game as the desktop program does.

#include "support/game_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/method_table.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"

namespace {

// No answer from the companion counts as no video, so this can be polled at any time. An answer
// that holds something other than a bool would make std::get throw and fail the test.
bool adAvailable() {
    const auto answer = companion::companionMethods().call(companion::kIsRewardedAdAvailable, {});
    return answer && std::get<bool>(*answer);
}

TEST(GameStageTest, FindsTheBuiltAssetsAndRunsTheCompanion) {
    testing_support::GameStage stage(testing_support::recordingRenderer());
    stage.run(engine::Scene::create());
    EXPECT_FALSE(engine::FileUtils::getInstance().fullPathForFilename("dice/zar1/zar.obj").empty())
        << "the asset tree is on the search paths";

    // No time has passed yet, so the video must still be loading. The wait below gives it up to
    // ten seconds.
    EXPECT_FALSE(adAvailable());
    EXPECT_TRUE(stage.advanceUntil(adAvailable, 10.0f)) << "a video loads after start";
    EXPECT_TRUE(std::filesystem::exists(stage.dataDir() + "analytics.jsonl"))
        << "the bridge calls are recorded in the stage's data folder";
}

TEST(GameStageTest, AdsCanBeTurnedOff) {
    testing_support::GameStageOptions options;
    options.companion.adsEnabled = false;
    testing_support::GameStage stage(testing_support::recordingRenderer(), options);
    stage.run(engine::Scene::create());
    // The wait is as long as the one that succeeds in the test above, so a false result here comes
    // from the setting and not from giving up sooner.
    EXPECT_FALSE(stage.advanceUntil(adAvailable, 10.0f));
}

}  // namespace
