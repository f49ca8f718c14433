/*
 * Shows the seconds left on a dark layer over whichever scene is running. Every showCountdown goes
 * through attach, which keeps the layer while it is still in the running scene and otherwise
 * builds a new one, so the overlay follows a change of scene at the next call. seconds_ points
 * into layer_, so the two are set and cleared together.
 */
#include "platform/companion/ad_countdown_overlay.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_overlay.h"

namespace companion {
namespace {

// Above anything a screen draws, popups included.
constexpr float kOverlayZOrder = 100000.0f;
constexpr engine::Color4B kShade{0, 0, 0, 230};
constexpr engine::Color4B kTextColor{255, 255, 255, 255};

}  // namespace

AdCountdownOverlay::AdCountdownOverlay(std::string fontFile) : fontFile_(std::move(fontFile)) {}

AdCountdownOverlay::~AdCountdownOverlay() {
    // The scene holds the layer too, so without this it would stay up and go on taking touches.
    hideCountdown();
}

bool AdCountdownOverlay::attach() {
    auto& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene) return false;
    if (layer_ && layer_->getParent() == scene) return true;
    // A layer left in an earlier scene is removed before its replacement is built.
    hideCountdown();

    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    auto* layer = engine::LayerColor::create(kShade, visible.width, visible.height);
    if (!layer) return false;
    layer->setName(kNodeName);
    layer->setPosition(origin);
    layer->setGlobalZOrder(kOverlayZOrder);

    auto* title = engine::Label::createWithTTF("Rewarded video", fontFile_, 40);
    auto* seconds = engine::Label::createWithTTF("", fontFile_, 90);
    // The members are still unset here, so a failure leaves nothing half built and the next
    // showCountdown tries again.
    if (!title || !seconds) return false;
    for (auto* label : {title, seconds}) {
        label->setTextColor(kTextColor);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setGlobalZOrder(kOverlayZOrder);
        layer->addChild(label);
    }
    // Positions count from the layer's corner, which already sits at the visible origin. With a
    // visible height of 800 the title is at 496 and the number at 336.
    title->setPosition(visible.width * 0.5f, visible.height * 0.62f);
    seconds->setPosition(visible.width * 0.5f, visible.height * 0.42f);

    auto* modal = engine::EventListenerTouchOneByOne::create();
    modal->setSwallowTouches(true);
    // Claiming every touch is what lets the listener swallow it.
    modal->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(modal, layer);

    engine::addOverEverything(*scene, layer);

    layer_ = layer;
    seconds_ = seconds;
    return true;
}

void AdCountdownOverlay::showCountdown(int secondsLeft) {
    if (attach()) seconds_->setString(std::to_string(secondsLeft));
}

void AdCountdownOverlay::hideCountdown() {
    if (layer_) layer_->removeFromParent();
    layer_ = nullptr;
    seconds_ = nullptr;
}

}  // namespace companion
