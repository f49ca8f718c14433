#pragma once

#include "platform/engine/action.h"

namespace engine {

// The filled share of a progress bar over time.

// Progress of a ProgressTimer in percent (0..100).
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

  private:
    float from_ = 0;
    float to_ = 0;
};

class ProgressTo : public ActionInterval {
  public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float to_ = 0;
    float from_ = 0;
};

}  // namespace engine
