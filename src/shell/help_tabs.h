#pragma once

#include <array>

// The help screen's tabs: the badge table first, then ten terms of the game,
// each with its icon (of the sheet "help.plist"), the key of its title and
// of its definition, and the font size its definition fits in.
namespace help_tabs {

struct tab {
    const char* icon;
    const char* title;
    const char* definition;  // null for the badge table
    float fontSize;
};

inline constexpr std::size_t kTabCount = 11;
inline constexpr std::size_t kBadgeTab = 0;

inline constexpr std::array<tab, kTabCount> TABS = {{
    {"kazanma_yuzdesi.png", "BADGES", nullptr, 0},
    {"gammon.png", "GAMMON", "DEF_GAMMON", 24},
    {"bgammon.png", "BACKGAMMON", "DEF_BACKGAMMON", 24},
    {"katlama.png", "DOUBLING", "DEF_DOUBLING", 21},
    {"pip.png", "PIP", "DEF_PIP", 24},
    {"cift_atma.png", "ROLL_DOUBLE", "DEF_ROLL_DOUBLE", 24},
    {"gele_atma.png", "FAN", "DEF_FAN", 24},
    {"kapi_alma.png", "MAKE_POINT", "DEF_MAKE_POINT", 24},
    {"karar_zari.png", "DECISION_DIE", "DEF_DECISION_DIE", 23},
    {"okullar_tatil.png", "CLOSED_BOARD", "DEF_CLOSED_BOARD", 24},
    {"tas_kirma.png", "SHOT", "DEF_SHOT", 24},
}};

// The win shares of the four badge levels, as the badge table shows them.
inline constexpr std::array<const char*, 4> kWinRanges = {"%0 - %35", "%35 - %49", "%50 - %64",
                                                          "%65 - %100"};

}  // namespace help_tabs
