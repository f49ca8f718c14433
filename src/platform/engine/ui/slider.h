#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/ui/widget_picture.h"

namespace engine {

class EventListenerTouchOneByOne;
class Sprite;
class StatePictures;

// A horizontal bar with a fill and a thumb that picks a whole percentage
// 0..100. Touching the bar moves the thumb under the finger at once; dragging
// follows it. The content size is the bar picture's size; the fill is
// stretched to the bar and cut at the percentage.
class Slider : public Node {
  public:
    enum class EventType {
        ON_PERCENTAGE_CHANGED,
        ON_SLIDEBALL_DOWN,
        ON_SLIDEBALL_UP,
        ON_SLIDEBALL_CANCEL
    };
    using Callback = std::function<void(Slider*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& thumb,
                          TextureResType type = TextureResType::LOCAL);

    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name,
                                TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "",
                              TextureResType type = TextureResType::LOCAL);

    // Clamped to 0..100; setting it does not call the callback.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Called with ON_PERCENTAGE_CHANGED only when a touch changes the value.
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // True when the world point lies on the bar or the thumb (and is not
    // clipped away).
    bool hitTest(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;

  protected:
    Slider();
    ~Slider() override;

  private:
    void layout();
    void percentFromTouch(const Vec2& worldPoint);
    void report(EventType type);

    Sprite* bar_ = nullptr;
    Sprite* progress_ = nullptr;
    Rect progressFullRect_;  // the fill's whole picture, in texture pixels
    Node* thumb_ = nullptr;
    std::unique_ptr<StatePictures> thumbPictures_;

    int percent_ = 0;
    bool enabled_ = true;
    bool tracking_ = false;
    RefPtr<EventListenerTouchOneByOne> listener_;
    Callback callback_;
};

}  // namespace engine
