/*
 * Declares actions that take effect at once: calling a function, showing or hiding a node, placing
 * it, or removing it. Show and Hide reverse into each other; the remaining classes declare no
 * reverse of their own.
 */
#pragma once

#include <functional>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

// Calls a function (in a sequence: when its turn comes).
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;

  private:
    // May be empty, in which case update does nothing.
    std::function<void()> function_;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override;
    FiniteTimeAction* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override;
    FiniteTimeAction* reverse() const override;
    void update(float t) override;
};

// Sets an absolute position and does not record the one it replaces.
class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

  private:
    Vec2 position_;
};

// Removes the target from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};

}  // namespace engine
