/*
 * Gives a screen its colour layer, its layout rectangle and, on request, a listener that keeps
 * touches from what lies below. The rectangle is computed once in init from the visible size at
 * that moment. Touch capture is a separate step: init does not install it, so a layer blocks
 * nothing until addTouchHandler is called.
 */
#include "widgets/tarn_base_layer.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/touch.h"

namespace {

// Transparent until a screen gives the layer its own colour.
constexpr engine::Color4B kInitialColour{10, 10, 10, 0};

}  // namespace

TarnBaseLayer* TarnBaseLayer::create() {
    auto* created = new (std::nothrow) TarnBaseLayer();
    return engine::handOver(created, created && created->init());
}

bool TarnBaseLayer::init() {
    if (!initWithColor(kInitialColour)) return false;
    contentRect = contentRectFor(engine::Director::getInstance().getVisibleSize());
    return true;
}

engine::Rect TarnBaseLayer::contentRectFor(const engine::Size& visible) {
    const float w = visible.width, h = visible.height;
    // The aspect ratios below divide by one side or the other, so an empty area is returned as it
    // is.
    if (w <= 0 || h <= 0) return {0, 0, w, h};
    if (w > h) {
        if (w / h >= kMaxLandscapeAspect) return {0, 0, w, h};
        const float band = w / kMaxLandscapeAspect;
        return {0, (h - band) / 2, w, band};
    }
    if (h / w >= kMaxPortraitAspect) return {0, 0, w, h};
    const float band = h / kMaxPortraitAspect;
    return {(w - band) / 2, 0, band, h};
}

void TarnBaseLayer::addTouchHandler(bool claimOutside) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then hides it from listeners further down.
    // The area tested starts at the visible origin, which need not be (0, 0).
    listener->onTouchBegan = [claimOutside](engine::Touch* touch, engine::Event*) {
        if (claimOutside) return true;
        const auto& director = engine::Director::getInstance();
        return engine::Rect(director.getVisibleOrigin(), director.getVisibleSize())
            .containsPoint(touch->getLocation());
    };
    // The lambda keeps a bare this, so the listener must not outlive the layer; it is registered
    // on the layer for that reason.
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { clicked(); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, this);
}

void TarnBaseLayer::clicked() {}
