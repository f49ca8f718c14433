/*
 * Declares tints and fades that read their starting value from the node when they start. TintTo
 * and FadeTo head for a fixed value, and TintBy adds an offset to each channel. FadeIn and FadeOut
 * are FadeTo with a preset goal, and reverse into each other.
 */
#pragma once

#include <cstdint>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace engine {

// Colour and opacity over time.

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B end_;
    Color3B start_;
};

// Can be reversed by negating its offsets, since it stores a change and not a goal.
class TintBy : public ActionInterval {
  public:
    static TintBy* create(float duration, int deltaR, int deltaG, int deltaB);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // Red, green and blue offsets; int because they may be negative or exceed a byte.
    int delta_[3] = {0, 0, 0};
    int start_[3] = {0, 0, 0};
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    std::uint8_t end_ = 255;
    // Overwritten by startWithTarget, so the default does not affect a started fade.
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FiniteTimeAction* reverse() const override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FiniteTimeAction* reverse() const override;
};

}  // namespace engine
