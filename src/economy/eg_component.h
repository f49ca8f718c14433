#pragma once

#include <string>

#include "platform/engine/node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A value tile of the end screen ("GOLD", "EXPERIENCE"): a title over an icon
// and a value, the pair centred in the tile.
class EGComponent : public engine::Node {
  public:
    // Tag of the pulse a new value plays; a newer value cancels it.
    static constexpr int kPulseTag = 12345;
    static constexpr const char* kTitleName = "unitTitle";

    static EGComponent* create(std::string value, std::string icon_frame, std::string title);
    using engine::Node::init;
    bool init(const std::string& value, const std::string& icon_frame, const std::string& title);

    // Shows the new value with a short pulse.
    void updateValue(std::string value);

    engine::Label* getValueLabel() const { return valueLabel; }

  protected:
    EGComponent() = default;

  private:
    void placePair();

    engine::Sprite* icon = nullptr;
    engine::Label* valueLabel = nullptr;
};
