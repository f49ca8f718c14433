#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui_utils {

// A label in the main face (titles, numbers, buttons), anchored at its centre.
engine::Label* create_label(const std::string& text, float fontSize);
// A label in the regular face (body texts).
engine::Label* create_regular_label(const std::string& text, float fontSize);

// Fits a badge's number: scaled to `widthShare` of the badge's width when it
// is wider than `wideShare` of it, otherwise to `heightShare` of its height.
void fit_badge_text(engine::Label* text, const engine::Size& badge, float wideShare,
                    float widthShare, float heightShare);

}  // namespace ui_utils
