/*
 * Puts the shared services that the economy's screens use into a known state for each test. Set-up
 * hands the audio engine, the clock, the scene factory and the no-money link what the tests need,
 * and tear-down takes these out again, since they are global and outlive the fixture. The other
 * methods save a profile, move time on and look up labels, the running scene and recorded
 * analytics lines.
 */
#include "economy_screens/screens_fixture.h"

#include <fstream>

#include "economy/scenes/economy_scenes.h"
#include "economy/screen_parts/economy_links.h"
#include "model/convert.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "services/localization.h"
#include "shell/no_money_popup.h"
#include "shell/startup_layout.h"

namespace economy_screens_test {

void ScreensTest::SetUp() {
    shell::apply_startup_layout();
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    engine::AudioEngine::setBackend(&audio);
    // The lambda reads now at each call, so wait() moves this clock without installing it again.
    // It holds this, so TearDown() has to remove it.
    convert::set_clock([this] { return now; });
    auto& factory = navigation::SceneFactory::getInstance();
    economy_scenes::register_economy_scenes(factory);
    factory.registerScene(navigation::Destination::MENU, [](int) {
        engine::Scene* menu = engine::Scene::create();
        menu->setName("menu");
        return menu;
    });
    EconomyLinks::installed().noMoneyPopup.set(
        [](std::function<void(int)> onAnswer) -> TarnBaseLayer* {
            NoMoneyPopup* notice = NoMoneyPopup::create(false);
            if (notice) notice->onAnswer = std::move(onAnswer);
            return notice;
        });
}

void ScreensTest::TearDown() {
    // The stage ends first, while the scenes, clock and audio it may still use are installed.
    stage.finish();
    navigation::SceneFactory::getInstance().clear();
    EconomyLinks::installed().noMoneyPopup.set(nullptr);
    convert::set_clock(nullptr);
    engine::AudioEngine::setBackend(nullptr);
}

void ScreensTest::player(int level, std::uint32_t credits) {
    model::user_info account;
    account.level = level;
    account.credits = credits;
    account.save();
}

void ScreensTest::wait(float seconds) {
    // The cast drops the fraction: wait(1.5f) adds 1 to now but moves the stage by 1.5 seconds.
    now += static_cast<std::uint32_t>(seconds);
    stage.advance(seconds);
}

engine::Label* ScreensTest::labelShowing(const engine::Node* root, const std::string& text) {
    for (engine::Label* label : all<engine::Label>(root)) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

bool ScreensTest::atMenu() const {
    const engine::Scene* running = engine::Director::getInstance().getRunningScene();
    return running && running->getName() == "menu";
}

std::vector<std::string> ScreensTest::analytics(const std::string& method) const {
    std::vector<std::string> lines;
    std::ifstream file(stage.dataDir() + "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        // The closing quote makes the match whole: "logItem" does not find "logItemPurchase". A
        // missing file gives an empty list.
        if (line.find("\"method\":\"" + method + "\"") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace economy_screens_test
