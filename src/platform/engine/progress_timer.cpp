/*
 * Draws a chosen percentage of a sprite, either as a rectangle cut from it or as a fan of
 * triangles around a centre. The setters clamp and store their values and call invalidate; no
 * geometry is kept, so draw works it out afresh from the current fields. Both shapes are built in
 * fractions of the sprite, from 0 to 1. Those fractions are then scaled by the content size for
 * positions and passed to the sprite for texture coordinates, so picture and outline stay
 * together.
 */
#include "platform/engine/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/render_queue.h"

namespace engine {

namespace {

// Where a ray from `from`, at `angle` radians clockwise from straight up,
// leaves the unit square.
Vec2 exitOfUnitSquare(Vec2 from, float angle) {
    // Sine goes to x and cosine to y because the angle starts at the top: 0 points to (0, 1), a
    // quarter turn to (1, 0).
    const float dx = std::sin(angle), dy = std::cos(angle);
    float t = std::numeric_limits<float>::infinity();
    // The nearest side the ray heads for is where it leaves. An axis it hardly moves along is
    // skipped, which avoids dividing by almost zero. From (0.5, 0.5) at angle 0 only the top
    // counts: t is 0.5 and the exit (0.5, 1).
    if (dx > 1e-6f) t = std::min(t, (1 - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -from.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -from.y / dy);
    if (!std::isfinite(t)) t = 0;
    return {std::clamp(from.x + dx * t, 0.0f, 1.0f), std::clamp(from.y + dy * t, 0.0f, 1.0f)};
}

// Clockwise angle from straight up of a point seen from the centre, 0..2pi.
float clockwiseAngle(Vec2 centre, Vec2 p) {
    // Passing x before y measures from straight up, clockwise. From (0.5, 0.5) the corner (1, 0)
    // gives atan2(0.5, -0.5), which is 135 degrees.
    float angle = std::atan2(p.x - centre.x, p.y - centre.y);
    if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
    return angle;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new (std::nothrow) ProgressTimer();
    return handOver(timer, timer && timer->init(sprite));
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Drawing scales by this node's own size, which is taken from the sprite here.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setType(Type type) {
    type_ = type;
    invalidate();
}

void ProgressTimer::setPercentage(float percent) {
    // std::clamp would let NaN through, so values that are not finite become 0 first; that
    // includes positive infinity.
    percentage_ = std::clamp(std::isfinite(percent) ? percent : 0.0f, 0.0f, 100.0f);
    invalidate();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    invalidate();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
    invalidate();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    invalidate();
}

void ProgressTimer::draw(RenderQueue& queue, const Mat4& transform) {
    if (!sprite_->getTexture() || percentage_ <= 0) return;
    if (type_ == Type::BAR) {
        drawBar(queue, transform);
    } else {
        drawRadial(queue, transform);
    }
}

void ProgressTimer::drawBar(RenderQueue& queue, const Mat4& transform) const {
    // The shown part grows from the midpoint; along an axis with change rate
    // 0 it is always whole.
    const float alpha = percentage_ / 100;
    // Half the shown extent on each axis. At 25 percent a rate of 1 gives 0.125 and a rate of 0
    // gives 0.5, the whole side.
    const Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
                    (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
    Vec2 lo = midpoint_ - half, hi = midpoint_ + half;
    // A bar that sticks out is pushed back inside, not cut, so its length stays true to the
    // percentage. With midpoint x 0 at 25 percent, -0.125..0.125 becomes 0..0.25.
    if (lo.x < 0) {
        hi.x -= lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y -= lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    const Size& size = getContentSize();
    const Color4B color = getDisplayedColor4B();
    const Vec3 corners[4] = {{lo.x * size.width, lo.y * size.height, 0},
                             {hi.x * size.width, lo.y * size.height, 0},
                             {hi.x * size.width, hi.y * size.height, 0},
                             {lo.x * size.width, hi.y * size.height, 0}};
    const Vec2 uv[4] = {
        sprite_->textureCoordinate(lo.x, lo.y), sprite_->textureCoordinate(hi.x, lo.y),
        sprite_->textureCoordinate(hi.x, hi.y), sprite_->textureCoordinate(lo.x, hi.y)};
    queue.addQuad(sprite_->getTexture().get(), corners, uv, color, transform, getGlobalZOrder(),
                  sprite_->getBlendMode());
}

void ProgressTimer::drawRadial(RenderQueue& queue, const Mat4& transform) const {
    const float full = 2 * std::numbers::pi_v<float>;
    const float sweep = full * percentage_ / 100;
    // Outline in fractions of the sprite: centre, the start at twelve o'clock,
    // every corner passed, the end of the sweep. Reversed sweeps mirror x.
    const Vec2 centre = reverse_ ? Vec2(1 - midpoint_.x, midpoint_.y) : midpoint_;
    std::vector<Vec2> outline{centre, exitOfUnitSquare(centre, 0)};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<std::pair<float, Vec2>> passed;
    for (const Vec2& corner : corners) {
        const float angle = clockwiseAngle(centre, corner);
        // Both ends are excluded because the start and end points are added separately; a corner
        // lying on either would appear twice. A centred sweep of 50 percent passes the corners at
        // 45 and 135 degrees.
        if (angle > 0 && angle < sweep) passed.emplace_back(angle, corner);
    }
    std::sort(passed.begin(), passed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : passed) outline.push_back(entry.second);
    outline.push_back(exitOfUnitSquare(centre, std::min(sweep, full)));
    // Mirroring turns the clockwise sweep around. The centre was mirrored beforehand, so it lands
    // on the midpoint again: x 0.3 became 0.7 and returns to 0.3.
    if (reverse_) {
        for (Vec2& p : outline) p.x = 1 - p.x;
    }

    const Size& size = getContentSize();
    const Color4B color = getDisplayedColor4B();
    std::vector<DrawVertex> vertices;
    for (const Vec2& p : outline) {
        const Vec2 uv = sprite_->textureCoordinate(p.x, p.y);
        vertices.push_back({Vec3(p.x * size.width, p.y * size.height, 0), color, uv.x, uv.y});
    }
    std::vector<int> indices;
    // Point 0 is the hub of each triangle. The five points of a centred 50 percent sweep give (0,
    // 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    queue.addTriangles(sprite_->getTexture().get(), vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()), transform, getGlobalZOrder(),
                       sprite_->getBlendMode());
}

}  // namespace engine
