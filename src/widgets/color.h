#pragma once

#include "platform/engine/render_backend.h"

// The named colours shared by the screens.
namespace color {

// Dims whatever lies behind a popup.
constexpr engine::Color4B popup_bg_color() {
    return {10, 10, 10, 220};
}
// The won and the total share in the statistics.
constexpr engine::Color4B stat_win_color() {
    return {177, 251, 103, 255};
}
constexpr engine::Color4B stat_total_color() {
    return {236, 88, 130, 255};
}
// Titles of the market and the daily reward.
constexpr engine::Color4B title_color() {
    return {255, 255, 204, 255};
}
// Tints of a die: its value used up, a doublet used in part, not yet played.
constexpr engine::Color4B full_played_die() {
    return {100, 100, 100, 255};
}
constexpr engine::Color4B half_played_die() {
    return {200, 200, 200, 255};
}
constexpr engine::Color4B not_played_die() {
    return {255, 255, 255, 255};
}
// Bet amounts, item texts and section titles.
constexpr engine::Color4B bet_text() {
    return {255, 254, 214, 255};
}
constexpr engine::Color4B end_game_title_text() {
    return {222, 253, 156, 255};
}
// Items the player cannot have yet.
constexpr engine::Color4B not_available_tint() {
    return {120, 120, 120, 255};
}

}  // namespace color
