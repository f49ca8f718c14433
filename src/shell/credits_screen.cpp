/*
 * Lays out a fixed table of localised lines on an opaque black layer and scrolls them upwards
 * together with an animated logo. Text and logo start moving in init and share one duration, so
 * they stop at the same moment. The text ends above the screen and the logo in its middle, where
 * it stays until the layer is removed.
 */
#include "shell/credits_screen.h"

#include <array>

#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/skeleton_animation.h"
#include "services/localization.h"
#include "shell/splash_scene.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/ui_utils.h"

namespace {

// One row of the roll; key is looked up through Localization when the label is made.
struct CreditLine {
    const char* key;
    bool title;  // a section title, shown in its own colour
    float drop;  // below the middle of the screen, in screen heights
};

// Everything in the game was made for it: the art from vector sources, the
// sounds synthesised, the fonts from the Noto families.
constexpr std::array<CreditLine, 10> LINES = {{
    {"DEV", true, 0},
    {"CR_TEAM", false, 0.1f},
    {"GRAPHICS", true, 0.25f},
    {"CR_ART", false, 0.35f},
    {"CR_FONTS", false, 0.45f},
    {"SOUND", true, 0.6f},
    {"CR_SOUNDS", false, 0.7f},
    {"CR_SAMPLES", false, 0.8f},
    {"THANKS", true, 0.95f},
    {"CR_PLAYERS", false, 1.05f},
}};

constexpr float kLineHeight = 0.07f;
// In screen heights, and it must carry the lowest row off the top. With a drop of 1.05 that row
// starts at 0.5 - 1.05 = -0.55 and ends at 1.95. A row with a drop of 2 would stop right at the
// top edge.
constexpr float kRollDistance = 2.5f;

}  // namespace

CreditsScreen* CreditsScreen::create() {
    auto* created = new (std::nothrow) CreditsScreen();
    return engine::handOver(created, created && created->init());
}

bool CreditsScreen::init() {
    if (!TarnBaseLayer::init()) return false;
    setColor(engine::Color3B{0, 0, 0});
    setOpacity(255);
    addTouchHandler(true);

    const engine::Size size = getContentSize();
    const engine::Color4B titleColour = color::bet_text();
    for (const CreditLine& line : LINES) {
        auto* label = ui_utils::create_label(Localization::localize(line.key), 30);
        if (line.title) label->setColor({titleColour.r, titleColour.g, titleColour.b});
        ui_utils::place(label, ui_utils::kAnchorCenter, 0.5f, 0.5f - line.drop, size);
        ui_utils::scale_to_height(label, kLineHeight * size.height);
        label->runAction(
            engine::MoveBy::create(kRollDuration, engine::Vec2(0, kRollDistance * size.height)));
        addChild(label);
    }

    // The scale follows the screen's height: 0.7 at a height of 1024, 1.4 at 2048.
    auto* logo = engine::SkeletonAnimation::createWithJsonFile(
        SplashScene::kLogoSkeleton, SplashScene::kLogoAtlas, 0.7f * size.height / 1024);
    // The logo covers 1.5 heights while the text covers 2.5, so it moves more slowly and stays
    // below the last row.
    logo->setPosition(ui_utils::get_proportional_position(0.5f, -1.0f, size));
    logo->setAnimation(0, "animation", true);
    logo->runAction(engine::MoveTo::create(kRollDuration,
                                           ui_utils::get_proportional_position(0.5f, 0.5f, size)));
    addChild(logo);
    return true;
}

void CreditsScreen::clicked() {
    removeFromParent();
}
