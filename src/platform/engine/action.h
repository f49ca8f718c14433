#pragma once

#include "platform/engine/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. Actions are reference counted:
// `create` hands one to the pool and runAction keeps it while it runs.
//
// Timing: a running action is stepped once per frame with the frame's
// seconds; `update(t)` receives the progress 0..1 and is called with exactly 1
// once at the end. Containers (sequence, spawn, repeat, ease) drive their
// inner actions through startWithTarget / update / stop.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Ends the action where it stands; the target is forgotten.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;
    // How long the action may go unstepped without missing a change: 0 for
    // the actions that change their node every frame.
    virtual float secondsUntilDue() const { return 0; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Action() = default;

  private:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one over the same time, for the actions
    // that have one; null (with one log line) for those that do not.
    virtual FiniteTimeAction* reverse() const;

  protected:
    FiniteTimeAction() = default;

  private:
    float duration_ = 0;
};

// A finite action spread over its duration.
class ActionInterval : public FiniteTimeAction {
  public:
    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

  protected:
    ActionInterval() = default;
    bool initWithDuration(float seconds);

  private:
    float elapsed_ = 0;
    bool done_ = false;
};

// A finite action that happens at once.
class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() = default;

  private:
    bool done_ = false;
};

}  // namespace engine
