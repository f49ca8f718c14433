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
constexpr const char* ROUND_END_CAPTION = "roundEndCaption";
constexpr const char* MATCH_LENGTH = "matchLength";
constexpr float MESSAGE_SECONDS = 1.6f;
constexpr float MESSAGE_FADE = 0.3f;
// Above the checkers (1), dice (2) and highlights (10), below the options
// panel (20).
constexpr float MESSAGE_GLOBAL_Z = 15;
constexpr float FONT_SIZE = 40;
// Text heights, as shares of the content rectangle's height.
constexpr float MESSAGE_HEIGHT = 0.06f;
constexpr float CAPTION_HEIGHT = 0.055f;
constexpr float MATCH_LENGTH_HEIGHT = 0.04f;
// The bet bar's height share at the top left, under which the match length
// stands.
constexpr float BET_BAR_HEIGHT = 0.1f;

engine::Label* outlinedLabel(const std::string& text, float height, float widest) {
    engine::Label* label = ui_utils::create_label(text, FONT_SIZE);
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
        outlinedLabel(Localization::localize(key), MESSAGE_HEIGHT * contentRect.size.height,
                      0.9f * boardRect.size.width);
    if (!label) return;
    label->setName(MESSAGE);
    label->setPosition(engine::Vec2(boardRect.getMidX(), boardRect.getMidY()));
    label->setGlobalZOrder(MESSAGE_GLOBAL_Z);
    addChild(label);
    label->setCameraMask(TABLE_CAMERA_MASK, true);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(MESSAGE_SECONDS),
                                              engine::FadeOut::create(MESSAGE_FADE),
                                              engine::RemoveSelf::create()));
}

void GameScene::showRoundEndCaption() {
    if (roundResults.empty() || getChildByName(ROUND_END_CAPTION)) return;
    // A round that no side bore off to the end was ended by a refused double.
    const bool declined = table.current_board_state() == BOARD_IN_PLAY;
    const std::string key = match_rules::round_end_text_key(roundResults.back().state, declined);
    if (key.empty()) return;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Label* caption =
        outlinedLabel(Localization::localize(key), CAPTION_HEIGHT * contentRect.size.height,
                      0.9f * visible.width);
    if (!caption) return;
    caption->setName(ROUND_END_CAPTION);
    caption->setPosition(ui_utils::get_proportional_position(0.5f, 0.955f, visible));
    addChild(caption, POPUP_Z_ORDER + 1);
    caption->setCameraMask(POPUP_CAMERA_MASK, true);
}

void GameScene::hideRoundEndCaption() {
    dismissPopup(getChildByName(ROUND_END_CAPTION));
}

void GameScene::addMatchLength() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float contentHeight = contentRect.size.height;
    engine::Label* label = outlinedLabel(
        Localization::localize("MATCH_LENGTH", std::to_string(match.settings.finish_point)),
        MATCH_LENGTH_HEIGHT * contentHeight, 0.9f * (visible.width - boardRect.size.width));
    if (!label) return;
    label->setName(MATCH_LENGTH);
    label->setAnchorPoint(ui_utils::ANCHOR_TOP_LEFT);
    label->setPosition(engine::Vec2(0.01f * visible.width,
                                    visible.height - (BET_BAR_HEIGHT + 0.01f) * contentHeight));
    addChild(label);
}
