/*
 * Changes a node's position, rotation, scale, colour, opacity or progress over time, and combines
 * actions into sequences, groups and loops. Creators fill in a new object and pass it through
 * finish, which sets the duration and autoreleases it. Actions that depend on the node's present
 * state read it in startWithTarget, and update(t) then computes the new value from that start, so
 * starting must come before updating. The combining actions turn their own progress into progress
 * for their children, and look at their target again after a child has run, because the child may
 * have stopped them.
 */
#include "platform/engine/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/node.h"
#include "platform/engine/progress_timer.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Slack for float rounding, so that an action is not left a hair short of its end for another
// frame. Sequence and RepeatForever apply it to time, Repeat to a count of rounds.
constexpr float kDueTolerance = 1e-4f;

template <class T>
T* make() {
    return new (std::nothrow) T();
}

// Lets null through, so creators need no separate check before calling it. The comparison turns
// negative and NaN durations into 0.
template <class T>
T* finish(T* action, float duration) {
    if (!action) return nullptr;
    action->setDuration(duration > 0 ? duration : 0);
    action->autorelease();
    return action;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The bytes are promoted to int, so b - a may be negative: 200 to 100 at t 0.25 gives 175. Nothing
// is clamped, so t has to stay within 0 to 1.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// The turn from one angle to another the short way round, in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod drops whole turns and keeps the sign. From 350 to 10 the difference is -340, which
    // becomes 20; from 10 to 350 it is 340, which becomes -20.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}

Vec3 scaleOf(const Node* node) {
    return {node->getScaleX(), node->getScaleY(), node->getScaleZ()};
}

void setScale3(Node* node, Vec3 scale) {
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    node->setScaleZ(scale.z);
}

bool anyPresent(const std::vector<FiniteTimeAction*>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](auto* a) { return a != nullptr; });
}

}  // namespace

// --- MoveTo / MoveBy ------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = make<MoveTo>();
    // The zero z is only a placeholder: without is3D_, update uses the node's starting z instead.
    if (a) a->end_ = Vec3(position.x, position.y, 0);
    return finish(a, duration);
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
    MoveTo* a = make<MoveTo>();
    if (a) {
        a->end_ = position;
        a->is3D_ = true;
    }
    return finish(a, duration);
}

MoveTo* MoveTo::clone() const {
    // The overload decides is3D_. Passing end_ as it is for a flat move would make the copy drive
    // z to 0.
    return is3D_ ? create(getDuration(), end_) : create(getDuration(), Vec2(end_.x, end_.y));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition3D();
}

void MoveTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    Vec3 end = end_;
    if (!is3D_) end.z = start_.z;
    target->setPosition3D(lerp(start_, end, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    // A z delta of 0 leaves depth alone, so a relative move needs no separate flat mode.
    return create(duration, Vec3(delta.x, delta.y, 0));
}

MoveBy* MoveBy::create(float duration, const Vec3& delta) {
    MoveBy* a = make<MoveBy>();
    if (a) a->delta_ = delta;
    return finish(a, duration);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), delta_ * -1); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ has to match the node's position here, or the first update would take the
    // difference for movement made by someone else.
    start_ = previous_ = target->getPosition3D();
}

void MoveBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Movement made by others since the last update is added to the start, so several moves on one
    // node add up. With start 0 and delta 100, t 0.5 writes 50; if another action then shifts the
    // node to 60, start becomes 10 and the move ends at 110.
    start_ = start_ + (target->getPosition3D() - previous_);
    previous_ = start_ + delta_ * t;
    target->setPosition3D(previous_);
}

// --- RotateTo / RotateBy ----------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degreesClockwise) {
    RotateTo* a = make<RotateTo>();
    // Callers give clockwise degrees, while the z angle is kept with the opposite sign: 90 is
    // stored as -90. The Vec3 overload stores its angles unchanged.
    if (a) a->end_ = Vec3(0, 0, -degreesClockwise);
    return finish(a, duration);
}

RotateTo* RotateTo::create(float duration, const Vec3& degrees) {
    RotateTo* a = make<RotateTo>();
    if (a) {
        a->end_ = degrees;
        a->is3D_ = true;
    }
    return finish(a, duration);
}

RotateTo* RotateTo::clone() const {
    // The flat create negates its argument, so the stored z is negated first to come out the same.
    return is3D_ ? create(getDuration(), end_) : create(getDuration(), -end_.z);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
    // The turn is fixed at the start, when the node's angle is known. A flat rotation leaves the x
    // and y turns at zero.
    diff_ = Vec3(is3D_ ? shortestTurn(start_.x, end_.x) : 0,
                 is3D_ ? shortestTurn(start_.y, end_.y) : 0, shortestTurn(start_.z, end_.z));
}

void RotateTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    if (is3D_) {
        target->setRotation3D(start_ + diff_ * t);
    } else {
        // The rotation is read afresh so that x and y keep whatever others have set while z is
        // turning.
        Vec3 rotation = target->getRotation3D();
        rotation.z = start_.z + diff_.z * t;
        target->setRotation3D(rotation);
    }
}

RotateBy* RotateBy::create(float duration, float degreesClockwise) {
    RotateBy* a = make<RotateBy>();
    if (a) a->delta_ = Vec3(0, 0, -degreesClockwise);
    return finish(a, duration);
}

RotateBy* RotateBy::create(float duration, const Vec3& degrees) {
    RotateBy* a = make<RotateBy>();
    if (a) {
        a->delta_ = degrees;
        a->is3D_ = true;
    }
    return finish(a, duration);
}

RotateBy* RotateBy::clone() const {
    return is3D_ ? create(getDuration(), delta_) : create(getDuration(), -delta_.z);
}

RotateBy* RotateBy::reverse() const {
    // Passing the stored z without negating it is what reverses a flat turn: 90 clockwise is
    // stored as -90, and create(-90) stores 90.
    return is3D_ ? create(getDuration(), delta_ * -1) : create(getDuration(), delta_.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
}

// The delta is used in full, not cut to the shortest way as in RotateTo, so 720 degrees makes two
// whole turns.
void RotateBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    if (is3D_) {
        target->setRotation3D(start_ + delta_ * t);
    } else {
        Vec3 rotation = target->getRotation3D();
        rotation.z = start_.z + delta_.z * t;
        target->setRotation3D(rotation);
    }
}

// --- ScaleTo / ScaleBy -------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = create(duration, scaleX, scaleY, 1);
    // The 1 passed for z is a placeholder that startWithTarget replaces. The uniform overload
    // differs: it scales z as well.
    if (a) a->keepsZ_ = true;
    return a;
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
    ScaleTo* a = make<ScaleTo>();
    if (a) a->end_ = Vec3(scaleX, scaleY, scaleZ);
    return finish(a, duration);
}

ScaleTo* ScaleTo::clone() const {
    // Going through the four-argument overload would lose keepsZ_ and make the copy scale z to the
    // stored number.
    return keepsZ_ ? create(getDuration(), end_.x, end_.y)
                   : create(getDuration(), end_.x, end_.y, end_.z);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = scaleOf(target);
    // Start and end z are now equal, so update writes back the same z scale. It is set again on
    // every start, as the node's z may have changed in between.
    if (keepsZ_) end_.z = start_.z;
}

void ScaleTo::update(float t) {
    if (Node* target = getTarget()) setScale3(target, lerp(start_, end_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return create(duration, factorX, factorY, 1);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY, float factorZ) {
    ScaleBy* a = make<ScaleBy>();
    if (a) a->factor_ = Vec3(factorX, factorY, factorZ);
    return finish(a, duration);
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factor_.x, factor_.y, factor_.z); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 2 reverses to 0.5. Zero has no inverse, so 1 is used and that axis keeps its
    // scale.
    auto inverse = [](float f) { return f != 0 ? 1 / f : 1.0f; };
    return create(getDuration(), inverse(factor_.x), inverse(factor_.y), inverse(factor_.z));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = scaleOf(target);
}

void ScaleBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Factors multiply the scale found at the start: from 3 with factor 2 the end is 6, and
    // halfway gives 4.5.
    const Vec3 end(start_.x * factor_.x, start_.y * factor_.y, start_.z * factor_.z);
    setScale3(target, lerp(start_, end, t));
}

// --- TintTo / TintBy ------------------------------------------------------------------

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* a = make<TintTo>();
    if (a) a->end_ = color;
    return finish(a, duration);
}

TintTo* TintTo::clone() const { return create(getDuration(), end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    target->setColor(Color3B{lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                             lerpByte(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int deltaR, int deltaG, int deltaB) {
    TintBy* a = make<TintBy>();
    if (a) {
        // Kept as int, since a delta may be negative or larger than a byte can hold.
        a->delta_[0] = deltaR;
        a->delta_[1] = deltaG;
        a->delta_[2] = deltaB;
    }
    return finish(a, duration);
}

TintBy* TintBy::clone() const { return create(getDuration(), delta_[0], delta_[1], delta_[2]); }

TintBy* TintBy::reverse() const {
    return create(getDuration(), -delta_[0], -delta_[1], -delta_[2]);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B c = target->getColor();
    start_[0] = c.r;
    start_[1] = c.g;
    start_[2] = c.b;
}

void TintBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    std::uint8_t channel[3];
    for (int i = 0; i < 3; ++i) {
        const long value = std::lround(start_[i] + delta_[i] * t);
        // Clamped before the cast, which would otherwise wrap: 200 with a delta of 100 ends at 300
        // and is shown as 255, not 44.
        channel[i] = static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
    }
    target->setColor(Color3B{channel[0], channel[1], channel[2]});
}

// --- fades --------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    FadeTo* a = make<FadeTo>();
    if (a) a->end_ = opacity;
    return finish(a, duration);
}

FadeTo* FadeTo::clone() const { return create(getDuration(), end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>();
    if (a) a->end_ = 255;
    return finish(a, duration);
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }

// Reversing fades to fully transparent over the same time; it does not return to the opacity the
// node had before.
FiniteTimeAction* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = make<FadeOut>();
    if (a) a->end_ = 0;
    return finish(a, duration);
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FiniteTimeAction* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// --- progress -----------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    ProgressFromTo* a = make<ProgressFromTo>();
    if (a) {
        a->from_ = fromPercent;
        a->to_ = toPercent;
    }
    return finish(a, duration);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), to_, from_); }

void ProgressFromTo::update(float t) {
    // On a target that is not a ProgressTimer, or with no target, the cast gives null and the
    // update does nothing.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* a = make<ProgressTo>();
    if (a) a->to_ = percent;
    return finish(a, duration);
}

ProgressTo* ProgressTo::clone() const { return create(getDuration(), to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // The fallback of 0 is never shown, because update makes the same cast and skips other nodes.
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

// --- jumps --------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    JumpBy* a = make<JumpBy>();
    if (a) {
        a->delta_ = delta;
        a->height_ = height;
        // At least one jump, so zero or a negative count still gives one arc.
        a->jumps_ = std::max(1, jumps);
    }
    return finish(a, duration);
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // The fraction of the present jump. With 2 jumps, t 0.25 gives hop 0.5, where 4 * hop * (1 -
    // hop) is 1 and the lift is the full height; at t 0.5 hop is 0 and the node touches down.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    // As in MoveBy, shifts made by others are carried into the start, so a jump can run together
    // with another move.
    start_ += target->getPosition() - previous_;
    previous_ = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target->setPosition(previous_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    JumpTo* a = make<JumpTo>();
    if (a) {
        a->end_ = position;
        a->height_ = height;
        a->jumps_ = std::max(1, jumps);
    }
    return finish(a, duration);
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

// Null here also makes the reverse of a Sequence, Spawn, Repeat or ease that contains this jump
// come out null.
JumpBy* JumpTo::reverse() const {
    log("reverse: a jump to a place cannot be reversed");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Once the delta is known, the relative jump does the rest: from x 10 to x 50 it is 40. It
    // depends on where the node stands, so it is worked out on every start.
    delta_ = end_ - target->getPosition();
}

// --- delay --------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) { return finish(make<DelayTime>(), duration); }

DelayTime* DelayTime::clone() const { return create(getDuration()); }

DelayTime* DelayTime::reverse() const { return create(getDuration()); }

// Nothing to change; the duration alone does the waiting, by holding back the next action in a
// sequence.
void DelayTime::update(float) {}

// --- Sequence -----------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!anyPresent(actions)) {
        log("Sequence: no actions to run");
        return nullptr;
    }
    Sequence* s = make<Sequence>();
    if (!s) return nullptr;
    float total = 0;
    // Skipped entries go into neither list, so actions_ and ends_ stay matched by index. Durations
    // 1, 0 and 2 give ends 1, 1 and 3, and a total of 3.
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        s->actions_.emplace_back(action);
        total += action->getDuration();
        s->ends_.push_back(total);
    }
    return finish(s, total);
}

namespace {

template <class Container>
std::vector<FiniteTimeAction*> clones(const Container& actions) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& action : actions) out.push_back(action->clone());
    return out;
}

// Collects the reversed actions from last to first, the order a reversed sequence has to play them
// in. It gives up at the first action without a reverse; out may then be partly filled, and
// callers drop it.
template <class Container>
bool reversedAll(const Container& actions, std::vector<FiniteTimeAction*>& out) {
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        FiniteTimeAction* reversed = (*it)->reverse();
        if (!reversed) return false;
        out.push_back(reversed);
    }
    return true;
}

}  // namespace

Sequence* Sequence::clone() const { return create(clones(actions_)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return reversedAll(actions_, reversed) ? create(reversed) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started yet. Each starts when its turn comes, so that it reads the node as the
    // one before left it.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only a running child needs stopping: earlier ones were stopped as they ended, and later ones
    // have not begun.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Runs each action that is due and goes on to the next within the same call. With durations 1 and
// 2, t 0.5 means time 1.5: the first gets update(1) and is stopped, then the second starts and
// gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float now = t * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        const float start = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        // At t 1 this test fails for all remaining actions, so each is run to its end whatever the
        // rounding.
        if (t < 1 && now < end - kDueTolerance) {
            const float length = end - start;
            // The tolerance can end the previous action slightly early, which would make the
            // progress negative; hence the floor at 0.
            action->update(length > 0 ? std::max(0.0f, (now - start) / length) : 1);
            return;
        }
        // Even an action that a long frame skips over entirely gets its final update, so its end
        // state is set and calls are made.
        action->update(1);
        // The action (a call) may have stopped this sequence.
        if (!getTarget()) return;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// --- Spawn --------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!anyPresent(actions)) {
        log("Spawn: no actions to run");
        return nullptr;
    }
    Spawn* s = make<Spawn>();
    if (!s) return nullptr;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        s->actions_.emplace_back(action);
        // The longest child sets the duration; shorter ones finish earlier and then wait.
        longest = std::max(longest, action->getDuration());
    }
    return finish(s, longest);
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return reversedAll(actions_, reversed) ? create(reversed) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on every start so that the group can run again, for instance inside a Repeat.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    // Finished children are stopped here too, as update only marks them and does not stop them.
    if (getTarget()) {
        for (auto& action : actions_) action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Checked before each child, since one that ran earlier in this loop may have stopped the
        // group.
        if (!getTarget()) return;
        if (finished_[i]) continue;
        const float length = actions_[i]->getDuration();
        // With lengths 1 and 4, t 0.5 means time 2: the first is capped at 1 and the second gets
        // 0.5. A child without length goes straight to 1, which also avoids dividing by zero.
        const float local = (t >= 1 || length <= 0) ? 1 : std::min(1.0f, now / length);
        // Marks the child so that update(1) reaches it once per run; otherwise an instant call
        // would fire again on each later update.
        if (local >= 1) finished_[i] = true;
        actions_[i]->update(local);
    }
}

// --- Repeat -------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    Repeat* r = make<Repeat>();
    if (!r) return nullptr;
    r->inner_ = action;
    // Zero is raised to 1. The total follows from the raised count: 0.5 played 3 times lasts 1.5.
    r->times_ = std::max(1u, times);
    return finish(r, action->getDuration() * static_cast<float>(r->times_));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (getTarget()) inner_->stop();
    ActionInterval::stop();
}

// Finishes every round that is due, then gives the rest to the current one. With 3 times, t 0.5 is
// 1.5 rounds: the first is ended and restarted, and the second gets 0.5.
void Repeat::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float rounds = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
    while (completed_ < times_ && rounds >= static_cast<float>(completed_ + 1) - kDueTolerance) {
        inner_->update(1);
        if (!getTarget()) return;
        inner_->stop();
        ++completed_;
        // A restart makes the inner action read the node again, so a MoveBy goes on from where the
        // last round ended. After the final round there is no restart, which leaves the node at
        // its end state.
        if (completed_ < times_) inner_->startWithTarget(target);
    }
    if (completed_ < times_) {
        // A round ended early by the tolerance may leave a tiny negative rest, so it is raised to
        // 0.
        inner_->update(std::max(0.0f, rounds - static_cast<float>(completed_)));
    }
}

// --- RepeatForever --------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* r = new (std::nothrow) RepeatForever();
    if (!r) return nullptr;
    r->inner_ = action;
    r->autorelease();
    return r;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // The target check keeps the inner action from being stopped when this one is not running.
    if (getTarget()) inner_->stop();
    Action::stop();
}

// Drives the inner action by time rather than by progress, as an endless action has no total
// duration. The loop is capped at 1000 rounds, so a very short inner action cannot hold up the
// frame.
void RepeatForever::step(float dt) {
    Node* target = getTarget();
    if (!target) return;
    inner_->step(dt);
    // A long frame may finish several rounds; a round of no length runs
    // once per frame.
    for (int round = 0; round < 1000 && getTarget() && inner_->isDone(); ++round) {
        // Read before the restart, while the elapsed time still belongs to the round that ended.
        // With a length of 1 and 1.25 elapsed, the next round is given 0.25, so the loop does not
        // fall behind.
        const float overflow = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target);
        if (inner_->getDuration() <= 0 || overflow <= kDueTolerance) break;
        inner_->step(overflow);
    }
}

}  // namespace engine
