#include "economy/market/buy_item_popup.h"

#include <utility>

#include "economy/market_bar.h"
#include "model/user_info.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"

namespace {

constexpr float kPopupHeight = 0.5f;
constexpr float kCardHeight = 0.3f;
constexpr float kButtonWidth = 0.3f;
// The question's room between the card's top (0.45) and the frame's upper
// edge, around its centre at 0.7.
constexpr float kTextHeight = 0.36f;
constexpr float kSmallestFont = 14;

}  // namespace

BuyItemPopup* BuyItemPopup::create(model::market_object item, unsigned long price) {
    auto* created = new (std::nothrow) BuyItemPopup();
    return engine::handOver(created, created && created->init(item, price));
}

bool BuyItemPopup::init(const model::market_object& shown, unsigned long price) {
    if (!TarnBaseLayer::init()) return false;
    item = shown;
    popup_frame::dim_and_capture(this);
    engine::Sprite* popup =
        popup_frame::add_picture(this, "bgs/oyun_cikis_popup.png", kPopupHeight);
    if (!popup) return false;
    const engine::Size size = popup->getContentSize();

    if (auto* card = MarketBar::create(item)) {
        ui_utils::scale_to_height(card, kCardHeight * size.height);
        ui_utils::place(card, ui_utils::kAnchorMiddleBottom, 0.5f, 0.15f, size);
        popup->addChild(card);
    }

    // The price check reads in exact numbers: a short "2.5k" hides whether the
    // balance covers the price.
    const model::user_info account;
    const std::string question =
        Localization::localize("ASK_BUY", std::to_string(price)) + "\n" +
        Localization::localize("YOUR_CREDITS", std::to_string(account.credits));
    auto* text = engine::Label::createWithTTF(question, ui_utils::getFontFile(), 33,
                                              engine::Size(0.8f * size.width, 0),
                                              engine::TextHAlignment::CENTER);
    ui_utils::place(text, ui_utils::kAnchorCenter, 0.5f, 0.7f, size);
    // A question that wraps to many lines (a longer language) takes a smaller
    // font, keeping its width, to stay above the card.
    while (text->getContentSize().height > kTextHeight * size.height &&
           text->getFontSize() > kSmallestFont) {
        text->setFontSize(text->getFontSize() - 1);
    }
    popup->addChild(text);

    popup_frame::add_popup_buttons(popup, {"button_oyun1.png", "CANCEL", kAnswerCancel},
                                   {"button_oyun2.png", "BUY", kAnswerBuy}, kButtonWidth,
                                   [this](engine::Button* pressed) {
                                       screen_kit::play_click();
                                       answer(pressed->getTag());
                                   });
    for (const auto& [answerTag, name] :
         {std::pair{kAnswerBuy, kBuyName}, std::pair{kAnswerCancel, kCancelName}}) {
        if (engine::Node* button = popup->getChildByTag(answerTag)) button->setName(name);
    }
    return true;
}

// A second press in the same frame finds the popup already answered, so a
// purchase is never confirmed twice.
void BuyItemPopup::answer(int value) {
    if (answered) return;
    answered = true;
    // The popup may be the last owner of itself once its opener reacts.
    retain();
    // Renamed first, so that what the answer opens in its place is the only
    // popup its opener finds.
    setName("tempname");
    if (onAnswer) onAnswer(item, value);
    removeFromParent();
    release();
}
