/*
 * Declares a base that wraps an interval action and three curves that differ in their ease()
 * function. The base forwards start, stop and update to the inner action, while each subclass
 * supplies creation, cloning and reversal. Ease-in and ease-out reverse into each other, and
 * ease-in-out into its own kind.
 */
#pragma once

#include "platform/engine/action.h"
#include "platform/engine/ref.h"

namespace engine {

// Reshapes the progress of an interval action. With rate r: ease-in t^r
// (slow start), ease-out t^(1/r) (slow end), ease-in-out both halves.
class EaseRateAction : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getRate() const { return rate_; }

    // Must succeed before the action is used, because the other methods use inner_ without a null
    // check.
    bool initWithAction(ActionInterval* action, float rate);

  protected:
    EaseRateAction() = default;
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
    // Greater than zero after a successful init; at 1 every curve returns t unchanged.
    float rate_ = 1;
};

class EaseIn : public EaseRateAction {
  public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
  public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

  protected:
    float ease(float t) const override;
};

}  // namespace engine
