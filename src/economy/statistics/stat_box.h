#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"

// The share of matches won as a circle: the whole in the total colour, the
// won sector growing over it from straight up, and a legend of both counts
// below it. Its content is (H, 1.3 H) for the visible height H.
class StatBox : public engine::Node {
  public:
    static constexpr const char* kPercentName = "percent";
    static constexpr const char* kBgcolorName = "bgcolor";
    static constexpr int kGrowthSteps = 20;
    static constexpr float kStepDelay = 0.017f;
    static constexpr int SEGMENTS = 360;

    static StatBox* create(int wins, int games);
    using engine::Node::init;
    bool init(int wins, int games);

    // One step of the growth: the sector at step / steps of `angle`, then the
    // next step after `delay`, or the legend after the last one.
    void animateWinCircle(int segments, int steps, float delay, int step, engine::Size size,
                          float angle);
    void addTexts();
    // Grows the sector again in 30 steps over the duration.
    void animate(float duration);

    // The angle the won sector grows to: the share won of 360 degrees, 0
    // without matches.
    float getWinAngle() const { return winAngle; }
    int getWins() const { return wins; }
    int getGames() const { return games; }

  protected:
    StatBox() = default;

  private:
    engine::Vec2 centre() const;
    engine::Node* legend = nullptr;
    int wins = 0;
    int games = 0;
    float winAngle = 0;
};
