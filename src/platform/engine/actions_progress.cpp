/*
 * Animates the percentage of a ProgressTimer by linear interpolation. ProgressFromTo gets both
 * ends at creation, so it can be reversed by swapping them. ProgressTo gets only the goal and
 * reads its starting value from the target in startWithTarget, which must therefore run before
 * update.
 */
#include "platform/engine/actions_progress.h"

#include "platform/engine/actions_support.h"
#include "platform/engine/progress_timer.h"

namespace engine {

using namespace action_support;

// --- progress -----------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    ProgressFromTo* a = make<ProgressFromTo>();
    if (a) {
        a->from_ = fromPercent;
        a->to_ = toPercent;
    }
    return finish(a, duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(getDuration(), to_, from_);
}

void ProgressFromTo::update(float t) {
    // On a node of another type, or with no target, the cast gives null and the update does
    // nothing.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* a = make<ProgressTo>();
    if (a) a->to_ = percent;
    return finish(a, duration);
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), to_);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // The 0 is never shown, since update skips a target that is not a ProgressTimer.
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        // From 20 to 80, t = 0.5 sets 50.
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

}  // namespace engine
