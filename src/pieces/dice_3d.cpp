/*
 * Turns, tumbles and tints one die. Rotation and tint run as actions under separate tags, so a new
 * one replaces its own kind and leaves the other running. toFace and animateToFace both set the
 * tint back to plain first, so a tint for a used die has to be applied after them. Both take their
 * final rotation from faceRotation, which keeps a shown face and a rolled face identical.
 */
#include "pieces/dice_3d.h"

#include "pieces/skin_number.h"
#include "platform/engine/actions_ease.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/services/random.h"
#include "widgets/color.h"

namespace {

constexpr float kSpinSeconds = 0.9f;
// 14.5 turns about the die's own axis.
constexpr float kSpinDegrees = 5220;
constexpr float kLandSeconds = 0.3f;
constexpr float kTumbleEaseRate = 1.6f;
constexpr float kTintEaseRate = 2;

// The tint has no alpha, so that of the palette colour is dropped.
engine::Color3B rgb(const engine::Color4B& colour) {
    return {colour.r, colour.g, colour.b};
}

}  // namespace

Dice3D* Dice3D::create(const std::string& mesh, const std::string& texture) {
    auto* die = new (std::nothrow) Dice3D();
    if (!engine::handOver(die, die && die->init(mesh, texture))) return nullptr;
    // Sized to its mesh so callers can scale it like a sprite.
    die->setContentSize(die->getBoundingBox().size);
    return die;
}

bool Dice3D::init(const std::string& mesh, const std::string& texture) {
    return MeshNode::init(mesh, texture);
}

engine::Vec3 Dice3D::faceRotation(int face) {
    switch (face) {
        case 2:
            return {0, -90, 0};
        case 3:
            return {90, 0, 0};
        case 4:
            return {270, 0, 0};
        case 5:
            return {0, 90, 0};
        case 6:
            return {180, 0, 180};
        default:
            return {0, 0, 0};
    }
}

engine::Color3B Dice3D::tintColor(int mode) {
    switch (mode) {
        case TINT_USED:
            return rgb(color::full_played_die());
        case TINT_HALF_USED:
            return rgb(color::half_played_die());
        default:
            return rgb(color::not_played_die());
    }
}

void Dice3D::toFace(int face) {
    tintTo(TINT_PLAIN, 0);
    // Without this a running tumble would go on turning the die and land it on its own face.
    stopActionByTag(kTumbleTag);
    setRotation3D(faceRotation(face));
}

// A tilt without duration, 0.9 seconds of spin and 0.3 seconds of landing make 1.2 seconds, with
// the easing spread over the whole sequence. The random twist varies only the look of the roll:
// the landing turns to an absolute rotation, so `face` always decides the result. The callback is
// the last step and therefore runs after the die has landed.
void Dice3D::animateToFace(int face, LandedCallback landed) {
    tintTo(TINT_PLAIN, 0);
    const float twist = static_cast<float>(engine::random(0, 360));
    auto* tumble = engine::EaseInOut::create(
        engine::Sequence::create(
            engine::RotateBy::create(0, engine::Vec3(45, 45, twist)),
            engine::RotateBy::create(kSpinSeconds, engine::Vec3(0, 0, kSpinDegrees)),
            engine::RotateTo::create(kLandSeconds, faceRotation(face)),
            engine::CallFunc::create([face, landed = std::move(landed)] {
                if (landed) landed(face);
            })),
        kTumbleEaseRate);
    tumble->setTag(kTumbleTag);
    stopActionByTag(kTumbleTag);
    runAction(tumble);
}

// Fades from the present tint, fast at first and slower towards the end.
void Dice3D::tintTo(int mode, float seconds) {
    auto* tint =
        engine::EaseOut::create(engine::TintTo::create(seconds, tintColor(mode)), kTintEaseRate);
    tint->setTag(kTintTag);
    stopActionByTag(kTintTag);
    runAction(tint);
}

std::string Dice3D::textureFile(int skin) {
    return "dice/zar1/zartexture-" + skin_number::two_digits(skin) + ".png";
}
