#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/ui/widget_picture.h"

namespace engine {

class Node;
class Sprite;

// The three pictures of a pressable thing (a button, a slider's thumb): all
// children of one holder node, one of them shown at a time. A missing
// pressed or disabled picture shows the normal one instead.
class StatePictures {
  public:
    enum class Look { NORMAL, PRESSED, DISABLED };

    explicit StatePictures(Node* holder) : holder_(holder) {}

    void load(Look look, const std::string& name, TextureResType type);
    void show(Look look);
    // Puts every picture's centre on the point (holder space).
    void centreOn(const Vec2& point);
    // The normal picture's size, or zero without one.
    Size normalSize() const;

  private:
    Sprite*& slot(Look look);

    Node* holder_;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Look shown_ = Look::NORMAL;
};

}  // namespace engine
