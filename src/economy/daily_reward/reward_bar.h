#pragma once

#include "model/market_object.h"
#include "platform/engine/node.h"

// One day of the reward week: the reward (coins with their amount, a die, a
// checker pair or a board) in its box, the day's label, a tick on the days
// already collected and, on today's card, a turning light.
class RewardBar : public engine::Node {
  public:
    static constexpr const char* kLightName = "light";
    static constexpr const char* kObjectName = "object";
    // What an item prize is ("DICE", "CHECKER", "BOARD").
    static constexpr const char* kPrizeName = "prizeName";

    // `day` is 1..7, `today` the day of the reward to collect next.
    static RewardBar* create(model::market_object item, int day, int today);
    using engine::Node::init;
    bool init(const model::market_object& item, int day, int today);

    // Shows today's light; nothing on the other cards.
    void enableLight();

    const model::market_object& getItem() const { return item; }
    int getDay() const { return day; }

  protected:
    RewardBar() = default;

  private:
    void addLight();
    void addObject();
    void addDayLabel();
    void addPrizeName();
    void addCollectedMarks();

    model::market_object item;
    int day = 0;
    engine::Node* light = nullptr;
};
