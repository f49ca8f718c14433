#pragma once

#include <cstdint>
#include <vector>

#include "model/room_data.h"
#include "model/user_info.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace navigation {
enum class Destination;
}  // namespace navigation

namespace info_bar {
class TimeBar;
}  // namespace info_bar

// The hub of the game: the player's header, the countdown to the next daily
// reward, the room carousel, play-now, a rewarded video for credits, and the
// ways to the settings, help, market and statistics.
class MenuScene : public TarnBaseLayer {
  public:
    // Button tags; the room cards carry ROOM_TAG + their index.
    enum Tag {
        kGiftTag = 0,
        STATS_TAG = 1,
        kBuyTag = 2,
        kMarketTag = 3,
        WATCH_TAG = 4,
        HELP_TAG = 5,
        SETTINGS_TAG = 6,
        ROOM_TAG = 7,
        TITLE_TAG = 12,
        BET_CLOSE_TAG = 13,
        STATS_CLOSE_TAG = 15,
        BET_PLAY_TAG = 16,
        PLAY_NOW_TAG = 27,
    };
    static constexpr std::uint32_t kRewardedAdCredits = 1000;
    static constexpr std::uint8_t DIMMED = 150;
    // The carousel's arrows, named by the way they step through the rooms.
    static constexpr const char* kPreviousArrowName = "previousRoom";
    static constexpr const char* kNextArrowName = "nextRoom";
    // The question the back key asks on the menu itself.
    static constexpr const char* kLeaveName = "leavePopup";

    static engine::Scene* createScene();
    static MenuScene* create();
    bool init() override;
    // The rewarded-video callbacks point at this menu only while it is on
    // screen: the scene leaving, however it is replaced, takes them back.
    void onEnter() override;
    void onExit() override;

    // Rebuilds the carousel around the selected room.
    void updateMenuButtons();
    void drawTitle();
    void drawCornerButtons();
    void drawCornerComponents();
    // The one dispatcher of every button of the menu and its layers.
    void buttonPressed(engine::Button* button);

    int getSelectedIndex() const { return selectedIndex; }
    const std::vector<model::room_data>& getRooms() const { return rooms; }
    bool isBusy() const { return busy; }

  protected:
    MenuScene() = default;

  private:
    engine::Button* addEntryButton(int tag, float fx, const char* picture, float pictureWidth,
                                   const char* title);
    void installAdCallbacks();
    void setWatchAvailable(bool available);
    void roomPressed(int index);
    void playNow();
    void leaveFor(navigation::Destination destination);
    void showNoMoney();
    void addLayer(engine::Node* layer, int zOrder);
    void closeChild(const char* name);
    void onBackKey();
    void askToLeave();
    void showArrows(engine::Node* picker, int index) const;
    // Seconds to the next daily reward by the clock, within one day.
    std::int32_t secondsToReward() const;
    // Builds the countdown again when the clock has moved away from it (the
    // device clock was changed, or the game was in the background).
    void checkCountdown();
    void addCountdown();

    std::vector<model::room_data> rooms;
    model::user_info player;
    int selectedIndex = 0;
    bool busy = false;
    engine::Button* watchButton = nullptr;
    info_bar::TimeBar* countdown = nullptr;
    // The daily-reward record as the menu opened: the countdown's target.
    bool rewardWaiting = false;
    std::int64_t nextRewardAt = 0;
};
