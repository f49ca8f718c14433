#pragma once

namespace engine {

// Set whenever something visible changes; the director draws the next frame
// only when it is set (or something animates), so an idle screen costs nothing.
void requestRedraw();
bool isRedrawRequested();
void clearRedrawRequest();

}  // namespace engine
