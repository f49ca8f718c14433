#pragma once

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

// Turns over time.

// 2D rotation (clockwise degrees) or 3D rotation (per axis). RotateTo turns
// each angle the short way round.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degreesClockwise);
    static RotateTo* create(float duration, const Vec3& degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec3 end_;
    Vec3 start_;
    Vec3 diff_;
    bool is3D_ = false;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degreesClockwise);
    static RotateBy* create(float duration, const Vec3& degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec3 delta_;
    Vec3 start_;
    bool is3D_ = false;
};

}  // namespace engine
