/*
 * Provides a node the size of the design area and a variant that fills its area with one colour.
 * The LayerColor factories all end in the three-argument initWithColor(), which stores the colour
 * as the node's own colour and opacity, and draw() reads back the displayed values.
 */
#include "platform/engine/layer.h"

#include "platform/engine/director.h"
#include "platform/engine/render_queue.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new (std::nothrow) Layer();
    return handOver(layer, layer && layer->init());
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    auto* layer = new (std::nothrow) LayerColor();
    return handOver(layer, layer && layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new (std::nothrow) LayerColor();
    return handOver(layer, layer && layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    return handOver(layer, layer && layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    // Fully transparent, so draw() adds nothing until the opacity is raised.
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = Director::getInstance().getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would dispatch to LayerColor::init() and recurse
    // without end.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderQueue& queue, const Mat4& transform) {
    const Color4B color = getDisplayedColor4B();
    if (color.a == 0) return;
    // There is no texture to sample, so all four coordinates can stay zero.
    const Vec2 uv[4] = {};
    queue.addContentQuad(nullptr, getContentSize(), uv, color, transform, getGlobalZOrder());
}

}  // namespace engine
