/*
 * Builds waits, sequences, parallel groups and repeats out of other actions. A container of finite
 * length computes its duration when created, then translates its own progress into progress for
 * the inner actions. It starts and stops those itself, so they are never handed to the action
 * manager. An inner action may stop the container from within its update, which clears the target.
 * The loops therefore test the target again before they go on.
 */
#include "platform/engine/actions_composite.h"

#include <algorithm>

#include "platform/engine/actions_support.h"
#include "platform/services/log.h"

namespace engine {

using namespace action_support;

namespace {

bool anyPresent(const std::vector<FiniteTimeAction*>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](auto* a) { return a != nullptr; });
}

}  // namespace

// --- delay --------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return finish(make<DelayTime>(), duration);
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

DelayTime* DelayTime::reverse() const {
    return create(getDuration());
}

// The wait comes from the elapsed time counted in ActionInterval::step; there is nothing to change
// on the node.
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
    // Durations 1, 0 and 2 give the end times 1, 1 and 3 and a total of 3. Null entries are left
    // out of both lists, so their indexes stay aligned.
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

template <class Container>
bool reversedAll(const Container& actions, std::vector<FiniteTimeAction*>& out) {
    // Walks from back to front because undoing a sequence starts with its last action. One action
    // without a reverse makes the whole container irreversible.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        FiniteTimeAction* reversed = (*it)->reverse();
        if (!reversed) return false;
        out.push_back(reversed);
    }
    return true;
}

}  // namespace

Sequence* Sequence::clone() const {
    return create(clones(actions_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return reversedAll(actions_, reversed) ? create(reversed) : nullptr;
}

// Inner actions are not started here. Each starts in update when its turn comes, and so sees the
// node as the earlier ones left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current action can be running: earlier ones were stopped as they finished and later
    // ones have not started.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float now = t * getDuration();
    // One update may pass several actions, and each still gets its final update(1). With end times
    // 1, 1 and 3 and t = 0.5, now is 1.5: the first two finish in this call and the third receives
    // (1.5 - 1) / 2 = 0.25.
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        const float start = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        // At t = 1 this branch is never taken, so every remaining action is completed even if
        // rounding leaves now short of its end.
        if (t < 1 && now < end - kDueTolerance) {
            const float length = end - start;
            action->update(length > 0 ? std::max(0.0f, (now - start) / length) : 1);
            return;
        }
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
        longest = std::max(longest, action->getDuration());
    }
    return finish(s, longest);
}

Spawn* Spawn::clone() const {
    return create(clones(actions_));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return reversedAll(actions_, reversed) ? create(reversed) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // One flag per action, cleared on each start so that the group can run again.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    if (getTarget()) {
        for (auto& action : actions_) action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!getTarget()) return;
        // A shorter action has had its update(1) and must not get it again while the longer ones
        // go on.
        if (finished_[i]) continue;
        const float length = actions_[i]->getDuration();
        // With lengths 1 and 4 and t = 0.5, now is 2: the first is capped at 1 and finished, the
        // second gets 0.5. An action of no length completes in the first update, which also avoids
        // dividing by zero.
        const float local = (t >= 1 || length <= 0) ? 1 : std::min(1.0f, now / length);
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
    // Zero repeats count as one.
    r->times_ = std::max(1u, times);
    return finish(r, action->getDuration() * static_cast<float>(r->times_));
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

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

void Repeat::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float rounds = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
    // Finishes every round that progress has passed. With 4 rounds and t = 0.6, rounds is 2.4:
    // whatever is left of the first two is completed, then the third is started and gets 0.4
    // below.
    while (completed_ < times_ && rounds >= static_cast<float>(completed_ + 1) - kDueTolerance) {
        inner_->update(1);
        if (!getTarget()) return;
        inner_->stop();
        ++completed_;
        // No restart after the last round, which would begin a change that nothing finishes.
        if (completed_ < times_) inner_->startWithTarget(target);
    }
    if (completed_ < times_) {
        inner_->update(std::max(0.0f, rounds - static_cast<float>(completed_)));
    }
}

// --- RepeatForever --------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    // An endless action has no duration to set, so it is allocated and put in the pool here
    // instead of through finish.
    auto* r = new (std::nothrow) RepeatForever();
    if (!r) return nullptr;
    r->inner_ = action;
    r->autorelease();
    return r;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = getTarget();
    if (!target) return;
    inner_->step(dt);
    // A long frame may finish several rounds; a round of no length runs
    // once per frame.
    for (int round = 0; round < 1000 && getTarget() && inner_->isDone(); ++round) {
        // Must be read before the restart, which resets the elapsed time. For a 1 second action
        // stepped by 2.5 from its start, the surplus is 1.5, then 0.5. Two rounds are completed
        // and the third is left half way.
        const float overflow = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target);
        // A surplus within the tolerance is dropped, and the new round gets its first step in the
        // next frame.
        if (inner_->getDuration() <= 0 || overflow <= kDueTolerance) break;
        inner_->step(overflow);
    }
}

}  // namespace engine
