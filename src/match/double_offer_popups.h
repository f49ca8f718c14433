#pragma once

#include <functional>

#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

// The two popups of a double offer, both modal over the table. Each shows
// the offered cube face under a question.
class DoubleOfferPopup : public TarnBaseLayer {
  protected:
    DoubleOfferPopup() = default;
    // The background with the question of `textKey` and the cube on `face`.
    bool initWithQuestion(const char* textKey, int face);

    engine::Sprite* background = nullptr;
};

// The computer offers a double; the user accepts (tag 29) or rejects (tag 30).
class RequestDoublePopup : public DoubleOfferPopup {
  public:
    static RequestDoublePopup* create(int face);
    using TarnBaseLayer::init;
    bool init(int face);

    std::function<void(engine::Button*)> callback;

  private:
    RequestDoublePopup() = default;
    void addAnswer(const char* picture, const char* titleKey, int tag, float x,
                   const engine::Vec2& anchor);
};

// The user has offered a double and waits for the computer's answer.
class WaitingForResponsePopup : public DoubleOfferPopup {
  public:
    static WaitingForResponsePopup* create(int face);
    using TarnBaseLayer::init;
    bool init(int face);

  private:
    WaitingForResponsePopup() = default;
};
