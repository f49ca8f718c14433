// Short words over the table where the match would otherwise leave the
// player guessing: a tied opening roll, a roll that cannot be played, why a
// round ended, and the length of the match.

#include <string>

#include "match/game_scene.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/ui_utils.h"

namespace {

constexpr const char* MESSAGE = "matchMessage";
constexpr const char* kRoundEndCaption = "roundEndCaption";
constexpr const char* kMatchLength = "matchLength";
constexpr float kMessageSeconds = 1.6f;
constexpr float kMessageFade = 0.3f;
// Above the checkers (1), dice (2) and highlights (10), below the options
// panel (20).
constexpr float kMessageGlobalZ = 15;
constexpr float kFontSize = 40;
// Text heights, as shares of the content rectangle's height.
constexpr float kMessageHeight = 0.06f;
constexpr float kCaptionHeight = 0.055f;
constexpr float kMatchLengthHeight = 0.04f;
// The bet bar's height share at the top left, under which the match length
// stands.
constexpr float kBetBarHeight = 0.1f;

engine::Label* outlinedLabel(const std::string& text, float height, float widest) {
    engine::Label* label = ui_utils::create_label(text, kFontSize);
    if (!label) return nullptr;
    label->enableOutline(engine::Color4B{0, 0, 0, 200}, 3);
    ui_utils::scale_to_height(label, height);
    // A long translation keeps within the space it has.
    if (label->getBoundingBox().size.width > widest) ui_utils::scale_to_width(label, widest);
    return label;
}

}  // namespace

void GameScene::showMessage(const std::string& key) {
    if (engine::Node* old = getChildByName(MESSAGE)) dismissPopup(old);
    engine::Label* label =
        outlinedLabel(Localization::localize(key), kMessageHeight * contentRect.size.height,
                      0.9f * boardRect.size.width);
    if (!label) return;
    label->setName(MESSAGE);
    label->setPosition(engine::Vec2(boardRect.getMidX(), boardRect.getMidY()));
    label->setGlobalZOrder(kMessageGlobalZ);
    addChild(label);
    label->setCameraMask(kTableCameraMask, true);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kMessageSeconds),
                                              engine::FadeOut::create(kMessageFade),
                                              engine::RemoveSelf::create()));
}

void GameScene::showRoundEndCaption() {
    if (roundResults.empty() || getChildByName(kRoundEndCaption)) return;
    // A round that no side bore off to the end was ended by a refused double.
    const bool declined = table.current_board_state() == BOARD_IN_PLAY;
    const std::string key = match_rules::round_end_text_key(roundResults.back().state, declined);
    if (key.empty()) return;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Label* caption =
        outlinedLabel(Localization::localize(key), kCaptionHeight * contentRect.size.height,
                      0.9f * visible.width);
    if (!caption) return;
    caption->setName(kRoundEndCaption);
    caption->setPosition(ui_utils::get_proportional_position(0.5f, 0.955f, visible));
    addChild(caption, kPopupZOrder + 1);
    caption->setCameraMask(kPopupCameraMask, true);
}

void GameScene::hideRoundEndCaption() {
    dismissPopup(getChildByName(kRoundEndCaption));
}

void GameScene::addMatchLength() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float contentHeight = contentRect.size.height;
    engine::Label* label = outlinedLabel(
        Localization::localize("MATCH_LENGTH", std::to_string(match.settings.finish_point)),
        kMatchLengthHeight * contentHeight, 0.9f * (visible.width - boardRect.size.width));
    if (!label) return;
    label->setName(kMatchLength);
    label->setAnchorPoint(ui_utils::kAnchorTopLeft);
    label->setPosition(engine::Vec2(0.01f * visible.width,
                                    visible.height - (kBetBarHeight + 0.01f) * contentHeight));
    addChild(label);
}
