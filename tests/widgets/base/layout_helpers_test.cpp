/*
 * Checks the plain values and calculations that widgets are laid out with: step durations, named
 * colours, positions from fractions, and font file names. None of it needs a scene or a running
 * director. Only the font test touches shared state, the search paths, which it sets and then
 * clears.
 */
#include <gtest/gtest.h>

#include "platform/services/file_utils.h"
#include "widgets/color.h"
#include "widgets/constants.h"
#include "widgets/ui_utils.h"

namespace {

TEST(AnimationTime, EachSpeedSettingHasItsStepDuration) {
    const std::pair<int, float> cases[] = {
        {0, 0.56f},
        {1, 0.40f},
        {2, 0.24f},
        // A damaged speed preference plays at normal speed.
        {-1, 0.40f},
        {3, 0.40f},
        {1000, 0.40f},
    };
    // The index is printed with a failure, since several rows expect the same 0.40 and the value
    // alone would not tell them apart.
    for (const auto& [index, seconds] : cases) {
        EXPECT_FLOAT_EQ(constants::get_anim_time(index), seconds) << index;
    }
}

TEST(NamedColours, MatchTheGamesPalette) {
    struct Case {
        const char* name;
        engine::Color4B colour;
        int r, g, b, a;
    };
    // Alpha is part of each colour: the popup background is the one entry that lets the scene show
    // through, at 220 of 255.
    const Case cases[] = {
        {"popup_bg_color", color::popup_bg_color(), 10, 10, 10, 220},
        {"stat_win_color", color::stat_win_color(), 177, 251, 103, 255},
        {"stat_total_color", color::stat_total_color(), 236, 88, 130, 255},
        {"title_color", color::title_color(), 255, 255, 204, 255},
        {"full_played_die", color::full_played_die(), 100, 100, 100, 255},
        {"half_played_die", color::half_played_die(), 200, 200, 200, 255},
        {"not_played_die", color::not_played_die(), 255, 255, 255, 255},
        {"bet_text", color::bet_text(), 255, 254, 214, 255},
        {"end_game_title_text", color::end_game_title_text(), 222, 253, 156, 255},
        {"not_available_tint", color::not_available_tint(), 120, 120, 120, 255},
    };
    for (const auto& c : cases) {
        // Names the colour in the message of whichever of the four checks below fails.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.colour.r, c.r);
        EXPECT_EQ(c.colour.g, c.g);
        EXPECT_EQ(c.colour.b, c.b);
        EXPECT_EQ(c.colour.a, c.a);
    }
}

TEST(ProportionalPosition, ScalesEachFractionByItsSide) {
    const engine::Size screen(960, 540);
    EXPECT_EQ(ui_utils::get_proportional_position(0.5f, 0.5f, screen), engine::Vec2(480, 270));
    EXPECT_EQ(ui_utils::get_proportional_position(0, 1, screen), engine::Vec2(0, 540));
    // Fractions outside 0 to 1 are not clamped: -0.01 * 100 = -1 and 1.02 * 50 = 51 lie just past
    // the edges, so a widget can be placed partly outside its area.
    EXPECT_EQ(ui_utils::get_proportional_position(-0.01f, 1.02f, engine::Size(100, 50)),
              engine::Vec2(-1, 51));
    EXPECT_EQ(ui_utils::to_vec3(engine::Vec2(3, 4), -5), engine::Vec3(3, 4, -5));
}

// The names must be the files the asset build copies from Debian's Noto
// folder, or every label falls back to an estimated size without glyphs.
TEST(Fonts, NameFacesThatExistAmongTheNotoFonts) {
    auto& files = engine::FileUtils::getInstance();
    // The fonts are looked up in the system folder, so the machine running the test needs the Noto
    // fonts installed.
    files.setSearchPaths({"/usr/share/fonts/truetype/noto/"});
    EXPECT_FALSE(files.fullPathForFilename(ui_utils::getFontFile()).empty());
    EXPECT_FALSE(files.fullPathForFilename(ui_utils::getRegularFontFile()).empty());
    EXPECT_NE(ui_utils::getFontFile(), ui_utils::getRegularFontFile());
    // Equal addresses show that the name is one lasting string returned by reference, not a new
    // one for each call.
    EXPECT_EQ(&ui_utils::getFontFile(), &ui_utils::getFontFile());
    // The file utilities are shared by the whole program, so the paths are cleared for the tests
    // that follow.
    files.setSearchPaths({});
}

}  // namespace
