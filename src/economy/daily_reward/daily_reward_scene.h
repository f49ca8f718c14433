#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/daily_reward.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

class RewardBar;

// The week of daily rewards as a row of cards, the time until the next one
// opens (or that it can be collected now) and the button that collects it.
class DailyRewardScene : public TarnBaseLayer {
  public:
    static constexpr int kBackTag = 15;
    static constexpr const char* kCollectName = "collect_button";
    static constexpr const char* kDoubleName = "double_button";
    static constexpr const char* kTimeName = "timeLabel";
    static constexpr const char* kCountdownKey = "countdown";

    static engine::Scene* createScene();
    static DailyRewardScene* create();
    bool init() override;

    // Grants today's reward once, `times` over for credits, moves the streak
    // on and opens the scene again; nothing is granted when the record no
    // longer has this scene's reward open.
    void collect(int times);

    const model::daily_reward& getStreak() const { return streak; }
    std::int64_t getRemaining() const { return remaining; }
    const std::vector<RewardBar*>& getCards() const { return cards; }

  protected:
    DailyRewardScene() = default;
    ~DailyRewardScene() override;

  private:
    void drawPanel();
    void drawTimeStrip();
    void drawButtons();
    void drawCards();
    void tick();
    void showTime();
    void openReward();
    void watchForDouble();
    void goBack();
    void reopen();

    model::daily_reward streak;
    // Seconds until the window of the streak's day opens.
    std::int64_t remaining = 0;
    std::vector<RewardBar*> cards;
    engine::Node* panel = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Button* collectButton = nullptr;
    engine::Button* doubleButton = nullptr;
    bool leaving = false;
    // Cleared when the scene goes, so a video that pays out later finds no
    // scene to collect in.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
