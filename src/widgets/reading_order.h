#pragma once

// Which way the player reads: rows that follow the reading order (the
// days of a week, the rooms from the first to the last) start at the right
// in a right-to-left language.
namespace ui_utils {

// True while the texts are in a language written right to left (Arabic).
bool reads_right_to_left();

}  // namespace ui_utils
