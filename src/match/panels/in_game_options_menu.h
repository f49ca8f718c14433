#pragma once

#include "platform/engine/node.h"
#include "widgets/info_bar/click_callback.h"

namespace engine {
class Button;
}  // namespace engine

// The in-match options panel at the left edge: the quit button and the sound
// and music switches, with a handle that slides the panel in and out. It
// only reports which button was pressed; the match scene acts on the tags
// and slides the panel.
class InGameOptionsMenu : public engine::Node {
  public:
    enum TAG {
        TAG_EXIT = 17,
        TAG_SOUND_ON = 18,
        TAG_SOUND_OFF = 19,
        TAG_MUSIC_ON = 20,
        TAG_MUSIC_OFF = 21,
        TAG_CLOSED = 22,
        TAG_OPEN = 23,
    };

    // The name the match finds the panel by.
    static constexpr const char* NAME = "inGameOptionsMenu";

    static InGameOptionsMenu* create(bool soundOn, bool musicOn);
    using engine::Node::init;
    bool init(bool soundOn, bool musicOn);

    // Shows a switch's new setting: its picture and its tag.
    void showSound(bool on);
    void showMusic(bool on);
    // Shows the panel open or closed: the handle's tag and the way its arrow
    // points.
    void showOpen(bool open);

    engine::Button* getHandle() const { return handle; }
    engine::Button* getSoundButton() const { return soundButton; }
    engine::Button* getMusicButton() const { return musicButton; }

    // Run with the pressed button; the match scene sets it.
    info_bar::ClickCallback callback;

  protected:
    InGameOptionsMenu() = default;

  private:
    engine::Button* addButton(const char* picture, int tag, float fy);
    void addHandle();
    void addOutsideTouchHandler();
    void report(engine::Button* button);

    engine::Button* handle = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* musicButton = nullptr;
};
