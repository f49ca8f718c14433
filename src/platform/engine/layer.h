#pragma once

#include "platform/engine/node.h"

namespace engine {

// A node as large as the design area, anchored at its bottom-left corner.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;

  protected:
    Layer() = default;
};

// A layer filled with one colour (its alpha is the layer's opacity).
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    LayerColor() = default;
};

}  // namespace engine
