/*
 * Builds the leave-or-stay question and turns a press into one callback. Both buttons share a
 * handler that compares the pressed tag with kLeaveTag, so any other tag counts as staying.
 */
#include "shell/leave_game_popup.h"

#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/question_frame.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"

namespace {

// The question has the frame's upper part to itself.
constexpr float kTextY = 0.6f;
constexpr float kTextHeight = 0.45f;

}  // namespace

LeaveGamePopup* LeaveGamePopup::create() {
    auto* created = new (std::nothrow) LeaveGamePopup();
    return engine::handOver(created, created && created->init());
}

bool LeaveGamePopup::init() {
    if (!TarnBaseLayer::init()) return false;
    auto* popup =
        shell::add_question_frame(this, Localization::localize("ASK_LEAVE"), kTextY, kTextHeight);
    if (!popup) return false;
    popup_frame::add_popup_buttons(popup, {"button_oyun1.png", "CANCEL", kStayTag},
                                   {"button_oyun2.png", "LEAVE", kLeaveTag}, 0.3f,
                                   [this](engine::Button* pressed) {
                                       screen_kit::play_click();
                                       answer(pressed->getTag() == kLeaveTag);
                                   });
    return true;
}

// A second press in the same frame finds the question already answered.
void LeaveGamePopup::answer(bool leave) {
    if (answered) return;
    // Set before the callback runs, so a callback that leads back into answer() is turned away by
    // the check above.
    answered = true;
    // Without a listener the popup still closes.
    if (onAnswer) onAnswer(leave);
    // Comes last: no member is read once the popup has left its parent.
    removeFromParent();
}
