#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"

// The base of every screen and popup: a colour layer (transparent until a
// screen gives it its own colour) with the rectangle its layout fills, and an
// optional touch capture that makes it modal.
//
// contentRect keeps layouts inside an aspect band of at most 1.75 : 1 in
// landscape and 1.6 : 1 in portrait, centred across the longer side, so a
// layout drawn for the design shape does not stretch on wide or tall screens.
class TarnBaseLayer : public engine::LayerColor {
  public:
    static TarnBaseLayer* create();
    // Initialises the colour layer and computes contentRect from the visible
    // size; subclasses call it first from their own init.
    bool init() override;

    // Swallows every touch that begins inside the visible area, or every touch
    // at all when claimOutside is set, and calls clicked() when it ends:
    // nothing below the layer sees a touch.
    void addTouchHandler(bool claimOutside);

    // A claimed touch has ended; nothing happens unless a subclass says so.
    virtual void clicked();

    const engine::Rect& getContentRect() const { return contentRect; }

    // The layout rectangle for a visible area of that size, in layer
    // coordinates.
    static engine::Rect contentRectFor(const engine::Size& visible);

    static constexpr float kMaxLandscapeAspect = 1.75f;
    static constexpr float kMaxPortraitAspect = 1.6f;

  protected:
    TarnBaseLayer() = default;

    engine::Rect contentRect;
};
