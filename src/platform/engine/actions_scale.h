#pragma once

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

// Scaling over time.

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    // Leaves the z scale as it is (a 3D node keeps its depth).
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec3 end_;
    Vec3 start_;
    bool keepsZ_ = false;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ActionInterval {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    static ScaleBy* create(float duration, float factorX, float factorY, float factorZ);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec3 factor_;
    Vec3 start_;
};

}  // namespace engine
