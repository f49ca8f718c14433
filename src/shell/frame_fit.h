#pragma once

#include "platform/engine/geometry.h"

// Keeping the picture whole when the window changes shape while the game
// runs (a desktop window resized, a phone's split screen).
namespace shell {

// The smallest area with the frame's shape that holds `layout`: the layout
// widened or heightened, never cut. A frame without a usable size keeps the
// layout as it is.
engine::Size design_containing(const engine::Size& layout, const engine::Size& frame);

// Call after the frame size changed. The design area becomes the smallest
// one of the frame's shape around the size the running scene was laid out
// for, so the whole scene stays on screen at one scale (nothing cropped,
// nothing stretched); the scene's orthographic cameras then see the whole
// new area, with the scene where it was, at its lower-left corner, so
// touches still land on what they show. Scenes made afterwards are laid out
// for the new area. A frame narrower than the narrowest layout (an upright
// phone) keeps the scene's area as it is and shows it whole between bands.
void fit_running_scene_to_frame();

}  // namespace shell
