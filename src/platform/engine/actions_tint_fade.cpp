/*
 * Changes a node's colour or opacity over time. Each action records the node's current value in
 * startWithTarget, and update computes the new value from that start and t, not from the previous
 * frame, so rounding does not add up. Tints and fades to a goal use lerpByte; TintBy works in
 * wider integers because its sum can leave the byte range.
 */
#include "platform/engine/actions_tint_fade.h"

#include <cmath>

#include "platform/engine/actions_support.h"
#include "platform/engine/node.h"

namespace engine {

using namespace action_support;

namespace {

// The bytes are promoted to int, so b - a may be negative: from 200 to 100, t = 0.25 gives 175.
// Expects t within 0..1, as the result is not clamped before the cast.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

// --- TintTo / TintBy ------------------------------------------------------------------

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* a = make<TintTo>();
    if (a) a->end_ = color;
    return finish(a, duration);
}

TintTo* TintTo::clone() const {
    return create(getDuration(), end_);
}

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
        a->delta_[0] = deltaR;
        a->delta_[1] = deltaG;
        a->delta_[2] = deltaB;
    }
    return finish(a, duration);
}

TintBy* TintBy::clone() const {
    return create(getDuration(), delta_[0], delta_[1], delta_[2]);
}

TintBy* TintBy::reverse() const {
    return create(getDuration(), -delta_[0], -delta_[1], -delta_[2]);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept as ints so that the offsets, which may be negative, can be added without wrapping.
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
        // Clamped before narrowing: a start of 200 with a delta of 100 reaches 280 at t = 0.8 and
        // is written as 255. start_ stays untouched, so the clamping does not affect later
        // updates.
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

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>();
    // Only the goal is fixed. The fade begins at the opacity the node has when the action starts,
    // which need not be 0.
    if (a) a->end_ = 255;
    return finish(a, duration);
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FiniteTimeAction* FadeIn::reverse() const {
    // Fades to 0 over the same duration, from the opacity found when the reverse starts.
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = make<FadeOut>();
    // Runs through the inherited FadeTo update, from the node's current opacity down to fully
    // transparent.
    if (a) a->end_ = 0;
    return finish(a, duration);
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

}  // namespace engine
