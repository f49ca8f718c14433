#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/layer.h"
#include "platform/engine/touch.h"
#include "platform/engine/ui/clipping_rectangle_node.h"

// A horizontal carousel: the selected item sits full size in the middle and
// its neighbours shrink and fade with their distance from it. A drag moves
// all items (never beyond the first or last one at the centre); lifting the
// finger glides the item nearest the centre there and reports it. The items
// run left to right, or right to left for a right-to-left reader; only the
// middle item's width is shown, so no neighbour shows a cut sliver.
template <class Item>
class TarnPickerView : public engine::LayerColor {
  public:
    using SelectionCallback = std::function<void(int tag, int index)>;

    static constexpr float kSnapDuration = 0.2f;
    static constexpr float kItemHeightShare = 0.75f;
    // Tag of the glide to the centre, stopped when a new drag begins.
    static constexpr int kSnapTag = 4321;

    static TarnPickerView* create() {
        auto* view = new (std::nothrow) TarnPickerView();
        return engine::handOver(view, view && view->init());
    }

    bool init() override { return engine::LayerColor::initWithColor(engine::Color4B{0, 0, 0, 0}); }

    // The first item at the right end, the next ones to its left; call
    // before initOptions.
    void setRightToLeft(bool rightToLeft) { direction = rightToLeft ? -1.0f : 1.0f; }
    bool isRightToLeft() const { return direction < 0; }

    // Lays the items out with `selected` in the middle; call once, after the
    // view has its size.
    void initOptions(const std::vector<Item>& list, int selected) {
        items = list;
        selectedIndex = selected;
        const engine::Size size = getContentSize();
        auto* clip =
            engine::ClippingRectangleNode::create(engine::Rect(0, 0, size.width, size.height));
        addChild(clip);
        centreX = size.width / 2;
        for (Item item : items) {
            item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            item->setPosition(centreX, size.height / 2);
            const float height = item->getContentSize().height;
            if (height > 0) item->setScale(kItemHeightShare * size.height / height);
            clip->addChild(item);
        }
        if (!items.empty()) {
            baseScale = items.front()->getScale();
            spacing = items.front()->getBoundingBox().size.width;
            const float shown = std::min(size.width, spacing);
            clip->setClippingRegion(engine::Rect(centreX - shown / 2, 0, shown, size.height));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const float x = centreX + direction *
                                          (static_cast<float>(i) - static_cast<float>(selected)) *
                                          spacing;
            items[i]->setPosition(x, size.height / 2);
            fitToDistance(items[i]);
        }
        addTouchHandler();
    }

    // Moves every item by delta.x, kept so that neither end passes the
    // centre; with `animated` the items glide there in `duration`.
    void dragging(const engine::Vec2& delta, bool animated, float duration) {
        if (items.empty()) return;
        float dx = delta.x;
        Item leftEnd = direction > 0 ? items.front() : items.back();
        Item rightEnd = direction > 0 ? items.back() : items.front();
        if (leftEnd->getPositionX() + dx >= centreX) {
            dx = centreX - leftEnd->getPositionX();
        } else if (rightEnd->getPositionX() + dx <= centreX) {
            dx = centreX - rightEnd->getPositionX();
        }
        for (Item item : items) {
            const engine::Vec2 target(item->getPositionX() + dx, item->getPositionY());
            if (!animated) {
                item->setPosition(target);
                fitToDistance(item);
                continue;
            }
            fitToDistance(item, target.x);
            auto* glide = engine::MoveTo::create(duration, target);
            glide->setTag(kSnapTag);
            item->runAction(glide);
        }
    }

    int getSelectedIndex() const { return selectedIndex; }
    const std::vector<Item>& getItems() const { return items; }
    float getCentreX() const { return centreX; }
    float getSpacing() const { return spacing; }
    float getBaseScale() const { return baseScale; }

    SelectionCallback selectionCallback;

  protected:
    TarnPickerView() = default;

  private:
    float distanceFactor(float x) const { return centreX / (centreX + std::fabs(centreX - x)); }

    void fitToDistance(Item item) { fitToDistance(item, item->getPositionX()); }
    void fitToDistance(Item item, float x) {
        const float factor = distanceFactor(x);
        item->setScale(baseScale * factor);
        item->setOpacity(static_cast<std::uint8_t>(255 * factor));
    }

    void addTouchHandler() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            const engine::Vec2 local = convertTouchToNodeSpace(touch);
            const engine::Size size = getContentSize();
            if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
            for (Item item : items) item->stopAllActionsByTag(kSnapTag);
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            dragging(touch->getDelta(), false, 0);
        };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { snap(); };
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener, this);
    }

    // The first of two items at the same distance wins.
    void snap() {
        if (items.empty()) return;
        float best = centreX;
        float shift = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const float offset = centreX - items[i]->getPositionX();
            if (best > std::fabs(offset)) {
                selectedIndex = static_cast<int>(i);
                best = std::fabs(offset);
                shift = offset;
            }
        }
        dragging(engine::Vec2(shift, 0), true, kSnapDuration);
        if (selectionCallback) selectionCallback(getTag(), selectedIndex);
    }

    std::vector<Item> items;
    float baseScale = 1;
    float centreX = 0;
    float spacing = 0;
    int selectedIndex = 0;
    // +1: the items run left to right; -1: right to left.
    float direction = 1;
};
