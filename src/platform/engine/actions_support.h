#pragma once

#include <new>

#include "platform/engine/geometry.h"

// What the timed actions share in their making; not for code outside them.
namespace engine::action_support {

// Frames add up in single precision; an action that is due within this much
// is done, so 120 frames of 1/60 s finish a 2 s delay.
inline constexpr float kDueTolerance = 1e-4f;

template <class T>
T* make() {
    return new (std::nothrow) T();
}

// Gives a freshly made action its duration (never negative) and hands it to
// the pool, as every `create` does.
template <class T>
T* finish(T* action, float duration) {
    if (!action) return nullptr;
    action->setDuration(duration > 0 ? duration : 0);
    action->autorelease();
    return action;
}

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine::action_support
