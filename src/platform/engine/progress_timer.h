#pragma once

#include "platform/engine/node.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace engine {

// Shows part of a sprite by a percentage: a bar growing from the midpoint
// along the change rate, or a radial sweep clockwise from twelve o'clock
// (counter-clockwise when reversed) around the midpoint.
class ProgressTimer : public Node {
  public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type type);
    Type getType() const { return type_; }
    void setPercentage(float percent);  // clamped to 0..100
    float getPercentage() const { return percentage_; }
    // Fractions of the sprite: where the bar grows from / the sweep's centre.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // (1, 0) grows horizontally, (0, 1) vertically.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverse_; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    ProgressTimer() = default;

  private:
    void drawBar(RenderQueue& queue, const Mat4& transform) const;
    void drawRadial(RenderQueue& queue, const Mat4& transform) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
