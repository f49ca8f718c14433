#pragma once

#include "platform/engine/action.h"
#include "platform/engine/ref.h"

namespace engine {

// Runs an action in steps of 1 / stepsPerSecond seconds instead of every
// frame: each step advances it by the time gone since the step before, and
// between steps it tells the frame loop when it is next due, so the loop
// sleeps rather than stepping frames that change nothing. Meant for slow,
// soft changes (a pulsing highlight) where a dozen changes a second look as
// smooth as sixty.
class Stepped : public Action {
  public:
    static Stepped* create(Action* action, float stepsPerSecond);
    Stepped* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return inner_->isDone(); }
    float secondsUntilDue() const override;
    Action* getInnerAction() const { return inner_.get(); }

  private:
    RefPtr<Action> inner_;
    float period_ = 0;
    float pending_ = 0;  // seconds gone since the last step
};

}  // namespace engine
