/*
 * Actions that do their whole work in a single update and ignore the progress value passed to it.
 * Each create allocates without throwing, stores its settings and passes through finish, which
 * puts the object in the autorelease pool. The ones that change a node look it up at update time
 * and do nothing without a target.
 */
#include "platform/engine/actions_instant.h"

#include "platform/engine/node.h"

namespace engine {

namespace {

// Lets null through, so a failed allocation reaches the caller as a null action.
template <class T>
T* finish(T* action) {
    if (action) action->autorelease();
    return action;
}

}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = new (std::nothrow) CallFunc();
    if (a) a->function_ = std::move(function);
    return finish(a);
}

CallFunc* CallFunc::clone() const {
    // Copies the stored function, including the state it captured by value; things captured by
    // reference stay shared between the copies.
    return create(function_);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action made without a function does
    // nothing.
    if (function_) function_();
}

Show* Show::create() {
    return finish(new (std::nothrow) Show());
}
Show* Show::clone() const {
    return create();
}
FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (Node* target = getTarget()) target->setVisible(true);
}

Hide* Hide::create() {
    return finish(new (std::nothrow) Hide());
}
Hide* Hide::clone() const {
    return create();
}
FiniteTimeAction* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (Node* target = getTarget()) target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    auto* a = new (std::nothrow) Place();
    if (a) a->position_ = position;
    return finish(a);
}
Place* Place::clone() const {
    return create(position_);
}
void Place::update(float) {
    if (Node* target = getTarget()) target->setPosition(position_);
}

RemoveSelf* RemoveSelf::create() {
    return finish(new (std::nothrow) RemoveSelf());
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}
void RemoveSelf::update(float) {
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(true);
}

}  // namespace engine
