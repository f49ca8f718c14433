/*
 * Builds the options panel from pictures scaled to the visible width and passes each press on it
 * to one callback. The tags of the buttons hold the state: a switch's tag tells its setting and
 * the handle's tag tells whether the panel is open, so the show methods change tag and look
 * together. A touch outside the open panel is reported as a press on the handle, so closing has a
 * single path. A press changes no tag by itself; the show methods have to be called for that.
 */
#include "match/panels/in_game_options_menu.h"

#include <new>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/titled_button.h"
#include "widgets/touch_handler.h"

namespace {

// Both shares are of the visible width, the height too, so the panel keeps its proportions on any
// screen: a width of 1000 gives 100 by 268.4.
constexpr float kWidthShare = 0.1f;
constexpr float kHeightShare = 0.2684f;
constexpr float kButtonWidthShare = 0.7f;
constexpr float kHandleHeightShare = 0.27f;
constexpr float kHandleY = 0.2f;
constexpr float kArrowWidthShare = 0.56f;
constexpr float kArrowClosedRotation = 180.0f;
constexpr char kArrowName[] = "gorsel";

const char* soundPicture(bool on) {
    return on ? "ses.png" : "ses_off.png";
}
// The plain file name is the off picture here, the reverse of the sound pair.
const char* musicPicture(bool on) {
    return on ? "muzik_on.png" : "muzik.png";
}

void showPicture(engine::Button* button, const char* picture) {
    button->loadTextures(picture, picture, picture, engine::TextureResType::PLIST);
}

}  // namespace

InGameOptionsMenu* InGameOptionsMenu::create(bool soundOn, bool musicOn) {
    auto* menu = new (std::nothrow) InGameOptionsMenu();
    return engine::handOver(menu, menu && menu->init(soundOn, musicOn));
}

bool InGameOptionsMenu::init(bool soundOn, bool musicOn) {
    if (!engine::Node::init()) return false;
    const float width = ui_utils::visible_width();
    // The size is set before any child is added, because background, buttons and handle are all
    // scaled and placed from it.
    setContentSize({kWidthShare * width, kHeightShare * width});
    setName(NAME);

    auto* background = engine::Sprite::createWithSpriteFrameName("menu_bg.png");
    if (!background) return false;
    ui_utils::scale_to_width(background, getContentSize().width);
    ui_utils::place(background, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    addChild(background);

    if (!addButton("exit_button.png", TAG_EXIT, 0.79f)) return false;
    soundButton = addButton(soundPicture(soundOn), soundOn ? TAG_SOUND_ON : TAG_SOUND_OFF, 0.5f);
    musicButton = addButton(musicPicture(musicOn), musicOn ? TAG_MUSIC_ON : TAG_MUSIC_OFF, 0.21f);
    if (!soundButton || !musicButton) return false;
    // The handle has to exist before the touch handler is added, whose callbacks read its tag
    // without a null check.
    addHandle();
    if (!handle) return false;
    addOutsideTouchHandler();
    return true;
}

engine::Button* InGameOptionsMenu::addButton(const char* picture, int tag, float fy) {
    auto* button = ui_utils::create_picture_button(picture);
    if (!button) return nullptr;
    button->setTag(tag);
    ui_utils::scale_to_width(button, kButtonWidthShare * getContentSize().width);
    ui_utils::place(button, ui_utils::kAnchorCenter, 0.5f, fy, getContentSize());
    button->addClickEventListener([this](engine::Button* pressed) { report(pressed); });
    addChild(button);
    return button;
}

void InGameOptionsMenu::addHandle() {
    handle = ui_utils::create_picture_button("menu_button.png");
    if (!handle) return;
    handle->setTag(TAG_CLOSED);
    ui_utils::scale_to_height(handle, kHandleHeightShare * getContentSize().height);
    // Low on the panel's edge, clear of the score plates at the screen's
    // middle beside it.
    ui_utils::place(handle, ui_utils::kAnchorMiddleLeft, 1.0f, kHandleY, getContentSize());
    handle->addClickEventListener([this](engine::Button* pressed) { report(pressed); });
    addChild(handle);

    // The arrow may be missing: the handle then works without it, and showOpen skips the turn when
    // it finds no child of this name.
    if (auto* arrow = engine::Sprite::createWithSpriteFrameName("menu_button_gorsel.png")) {
        arrow->setName(kArrowName);
        ui_utils::scale_to_width(arrow, kArrowWidthShare * handle->getContentSize().width);
        ui_utils::place(arrow, ui_utils::kAnchorCenter, 0.4f, 0.55f, handle->getContentSize());
        arrow->setRotation(kArrowClosedRotation);
        handle->addChild(arrow);
    }
}

// While the panel is open a touch anywhere off it closes it and does nothing
// else; touches on the panel go to its buttons.
void InGameOptionsMenu::addOutsideTouchHandler() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The panel itself draws nothing: ranked with what it holds, the
    // listener hears before what the open panel lies over.
    listener->setHearsBeforeContent(true);
    // Returning false leaves the touch to other listeners, so a closed panel never holds back a
    // touch on the board.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return !ui_utils::touch_on_node(this, touch) && handle->getTag() == TAG_OPEN;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // The tag is read again because the panel may have been closed between the start and the
        // end of the touch; a second report could open it again.
        if (handle->getTag() == TAG_OPEN) report(handle);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, this);
}

void InGameOptionsMenu::report(engine::Button* button) {
    if (callback) callback(button);
}

// Tag and picture change together, since the tag is what the receiver of the next press reads. The
// panel must have been built by init.
void InGameOptionsMenu::showSound(bool on) {
    showPicture(soundButton, soundPicture(on));
    soundButton->setTag(on ? TAG_SOUND_ON : TAG_SOUND_OFF);
}

void InGameOptionsMenu::showMusic(bool on) {
    showPicture(musicButton, musicPicture(on));
    musicButton->setTag(on ? TAG_MUSIC_ON : TAG_MUSIC_OFF);
}

void InGameOptionsMenu::showOpen(bool open) {
    handle->setTag(open ? TAG_OPEN : TAG_CLOSED);
    if (auto* arrow = handle->getChildByName(kArrowName)) {
        arrow->setRotation(open ? 0.0f : kArrowClosedRotation);
    }
}
