#pragma once

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

// Moves and jumps over time.

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    static MoveTo* create(float duration, const Vec3& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec3 end_;
    Vec3 start_;
    bool is3D_ = false;
};

// Relative moves add up: a node that is moved by other means while the
// action runs keeps that displacement.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    static MoveBy* create(float duration, const Vec3& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec3 delta_;
    Vec3 start_;
    Vec3 previous_;
};

// Hops along a line: `jumps` parabolas of the given height.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    // A jump to a place has no reverse: null.
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

}  // namespace engine
