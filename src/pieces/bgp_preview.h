#pragma once

#include "platform/engine/node.h"

class Checker3D;

namespace info_bar {

// The two checkers of a checker skin, one above the other, tumbling as on
// the table: 0.1 W square. Skin n shows textures n and n + 1.
class BGPPreview : public engine::Node {
  public:
    static BGPPreview* create(int skin);
    using engine::Node::init;
    bool init(int skin);

    // Restarts the tumble of both checkers.
    void animate();
    // Tints both checkers; writes "set color bgppreview" to the log.
    void setColor(const engine::Color3B& color) override;

    Checker3D* getFirst() const { return first_; }
    Checker3D* getSecond() const { return second_; }

  protected:
    BGPPreview() = default;

  private:
    Checker3D* first_ = nullptr;
    Checker3D* second_ = nullptr;
};

}  // namespace info_bar
