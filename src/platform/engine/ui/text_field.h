#pragma once

#include <functional>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/text_input.h"

namespace engine {

class EventListenerTouchOneByOne;
class Label;

// A one-line text entry. A tap on the field takes the keyboard (attach); a
// tap anywhere else or Enter gives it back (detach). While attached, typed
// text is appended up to the maximum length, Backspace removes the last
// character, and the cursor character follows the text. Lengths count
// characters, not bytes, so a Turkish or Arabic name has as many letters as
// a Latin one. An empty field shows the placeholder in its own colour.
class TextField : public Node, public TextInputDelegate {
  public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(TextField*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontFile,
                             float fontSize);

    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontFile, float fontSize);

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setFontName(const std::string& fontFile);
    void setFontSize(float size);

    // Cut to the maximum length when one is set.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters of the text.
    int getStringLength() const;

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int characters);
    int getMaxLength() const { return maxLength_; }

    void setCursorEnabled(bool enabled);
    // One character (UTF-8); "|" by default.
    void setCursorChar(const std::string& cursor);
    void setCursorChar(char cursor) { setCursorChar(std::string(1, cursor)); }

    // With a touch area the field is that large (and takes taps all over
    // it); otherwise it is as large as its text.
    void setTouchSize(const Size& size);
    void setTouchAreaEnabled(bool enabled);

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return TextInput::current() == this; }

    void addEventListener(Callback callback) { callback_ = std::move(callback); }
    // The label that shows the text (or the placeholder).
    Label* getLabel() const { return label_; }

    bool hitTest(const Vec2& worldPoint) const;

    // The keyboard, while attached.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void editingKey(KeyCode code) override;

    void onEnter() override;
    void onExit() override;

  protected:
    TextField();
    ~TextField() override;

  private:
    void refresh();
    void report(EventType type);
    std::string limited(const std::string& text) const;

    Label* label_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{127, 127, 127, 255};
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool cursorEnabled_ = false;
    std::string cursor_ = "|";
    bool touchAreaEnabled_ = false;
    Size touchSize_;

    RefPtr<EventListenerTouchOneByOne> fieldListener_;
    // Hears every touch first while attached, so a tap elsewhere detaches
    // even when a swallowing widget takes it.
    RefPtr<EventListenerTouchOneByOne> outsideListener_;
    Callback callback_;
};

}  // namespace engine
