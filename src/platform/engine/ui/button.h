#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/ui/widget_picture.h"

namespace engine {

class EventListenerTouchOneByOne;
class Label;
class StatePictures;

// A pressable picture with an optional title.
//
// The content size is the normal picture's size; callers scale the button to
// fit their layout. A touch that begins on the button claims it; the button
// shows its pressed look (and zooms when asked to) while the finger stays on
// it. Lifting the finger on the button is a click (ENDED); lifting it
// elsewhere, or a scroll view taking the touch over, is CANCELED.
class Button : public Node {
  public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Button*, TouchEventType)>;
    using ClickCallback = std::function<void(Button*)>;

    static Button* create();
    // A missing pressed or disabled picture falls back to the normal one.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);

    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // The title is a label centred on the button, made on first use.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    // Null until a title is set.
    Label* getTitleLabel() const { return title_; }

    // Zoom on press: the pictures and the title grow by the zoom scale
    // (0.1 = 10 %) while pressed.
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // A disabled button ignores touches and shows its disabled picture.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A button that is not bright shows its disabled picture but still reacts.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }

    // Swallowing (the default) keeps a claimed touch from the listeners
    // below; without it they see the touch too (a button inside a scroll
    // view lets the view scroll).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // True when the world point lies on the button's content and inside
    // every clipping rectangle around it.
    bool hitTest(const Vec2& worldPoint) const;

    // Ends the current press without a click (a scroll view has taken the
    // touch over); the rest of that touch is ignored.
    void cancelPress();
    bool isPressed() const { return tracking_; }

    void onEnter() override;
    void onExit() override;

  protected:
    Button();
    ~Button() override;

  private:
    void layoutContent();
    void showLook();
    void setHighlighted(bool highlighted);
    void report(TouchEventType type);
    Label* ensureTitle();

    bool touchBegan(const Vec2& location);
    void touchMoved(const Vec2& location);
    void touchEnded(const Vec2& location);
    void touchCancelled();

    Node* renderer_ = nullptr;  // holds pictures and title; it is what zooms
    std::unique_ptr<StatePictures> pictures_;
    Label* title_ = nullptr;
    std::string titleFont_;
    float titleFontSize_ = 24;
    Color3B titleColor_;

    bool zoomOnPress_ = false;
    float zoomScale_ = 0.1f;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool swallow_ = true;

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine
