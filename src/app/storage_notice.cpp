#include "app/storage_notice.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_overlay.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/touch.h"
#include "platform/services/document_saving_queue.h"
#include "services/localization.h"
#include "widgets/label_factory.h"

namespace app {

namespace {

// A check asked for from inside a check goes under the other key: a timer's
// own key is still taken while its callback runs.
constexpr const char* kCheckKey = "storage_notice_check";
constexpr const char* kRecheckKey = "storage_notice_recheck";
constexpr const char* kFollowKey = "storage_notice_follow";
constexpr const char* kHideKey = "storage_notice_hide";
// A save's outcome is known once the writer has done it, a moment later.
constexpr float kCheckDelay = 0.2f;
constexpr float kFollowInterval = 0.25f;
// Above every screen and popup; below the companion's ad countdown.
constexpr float kZOrder = 99000.0f;
constexpr engine::Color4B kShade{20, 20, 28, 235};
constexpr engine::Color4B kTextColor{255, 236, 160, 255};
// Shares of the visible size.
constexpr float kHeightShare = 0.12f;
constexpr float kTextWidthShare = 0.9f;
constexpr float kFontShare = 0.045f;

}  // namespace

StorageNotice& StorageNotice::instance() {
    static StorageNotice notice;
    return notice;
}

void StorageNotice::install() {
    StorageNotice& notice = instance();
    // News from here on: the game reads its documents after this.
    notice.told_ = engine::documentTrouble();
    notice.toldUnreadable_ = false;
    notice.waiting_.clear();
    notice.dismiss();
    engine::setDocumentActivityListener([] { instance().onActivity(); });
}

void StorageNotice::onActivity() {
    auto& scheduler = engine::Scheduler::getInstance();
    for (const char* key : {kCheckKey, kRecheckKey}) {
        if (!scheduler.isScheduled(key, this)) {
            scheduler.schedule([this](float) { check(); }, this, 0, 0, kCheckDelay, false, key);
            return;
        }
    }
}

void StorageNotice::check() {
    const engine::DocumentTrouble now = engine::documentTrouble();
    if (now.savingFails != told_.savingFails) {
        waiting_.push_back(now.savingFails ? "NOTICE_SAVING_FAILED" : "NOTICE_SAVING_AGAIN");
    }
    if (now.unreadable > told_.unreadable && !toldUnreadable_) {
        waiting_.push_back("NOTICE_PROGRESS_UNREADABLE");
        toldUnreadable_ = true;
    }
    told_ = now;
    if (!banner_) showNext();
    // Saves still being written may yet fail or work again.
    if (engine::documentSavesPending()) onActivity();
}

void StorageNotice::showNext() {
    if (waiting_.empty()) return;
    shownKey_ = waiting_.front();
    if (!attach(engine::Director::getInstance().getRunningScene())) {
        // No screen yet: tried again shortly.
        onActivity();
        return;
    }
    waiting_.pop_front();
    auto& scheduler = engine::Scheduler::getInstance();
    scheduler.schedule([this](float) { follow(); }, this, kFollowInterval,
                       engine::Scheduler::kRepeatForever, kFollowInterval, false, kFollowKey);
    scheduler.schedule(
        [this](float) {
            dismiss();
            showNext();
        },
        this, 0, 0, kShownSeconds, false, kHideKey);
}

void StorageNotice::dismiss() {
    auto& scheduler = engine::Scheduler::getInstance();
    scheduler.unschedule(kFollowKey, this);
    scheduler.unschedule(kHideKey, this);
    if (banner_) banner_->removeFromParent();
    banner_ = nullptr;
}

void StorageNotice::follow() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (banner_ && banner_->getParent() != scene) attach(scene);
}

bool StorageNotice::attach(engine::Scene* scene) {
    if (banner_) banner_->removeFromParent();
    banner_ = nullptr;
    if (!scene) return false;
    auto& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const float height = visible.height * kHeightShare;
    auto* banner = engine::LayerColor::create(kShade, visible.width, height);
    engine::Label* text = ui_utils::create_regular_label(Localization::localize(shownKey_),
                                                         visible.height * kFontShare);
    if (!banner || !text) return false;
    banner->setName(kNodeName);
    banner->setPosition(origin.x, origin.y + visible.height - height);
    banner->setGlobalZOrder(kZOrder);
    text->setTextColor(kTextColor);
    text->setMaxLineWidth(visible.width * kTextWidthShare);
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setPosition(visible.width * 0.5f, height * 0.5f);
    text->setGlobalZOrder(kZOrder);
    banner->addChild(text);

    auto* tap = engine::EventListenerTouchOneByOne::create();
    tap->setSwallowTouches(true);
    tap->onTouchBegan = [banner](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 at = banner->convertTouchToNodeSpace(touch);
        const engine::Size size = banner->getContentSize();
        return at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height;
    };
    tap->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // After this touch is done with: the listener goes with the banner.
        engine::Scheduler::getInstance().schedule(
            [this](float) {
                dismiss();
                showNext();
            },
            this, 0, 0, engine::Director::kFrameStep, false, kHideKey);
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(tap, banner);

    engine::addOverEverything(*scene, banner);
    banner_ = banner;
    return true;
}

}  // namespace app
