#pragma once

#include <string>

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Pieces the level, chip and countdown bars share.
namespace info_bar::bar_parts {

// A bar that fills from the left over the sheet picture.
engine::ProgressTimer* create_fill(const std::string& picture);

// The rounded background of the level and chip bars with its shine, from
// 0.1 of the bar's width to its end; returns the background.
engine::Sprite* add_background(engine::Node* bar);

}  // namespace info_bar::bar_parts
