#include "platform/engine/redraw.h"

namespace engine {

namespace {

// The first frame is always drawn.
bool g_redraw = true;

}  // namespace

void requestRedraw() { g_redraw = true; }
bool isRedrawRequested() { return g_redraw; }
void clearRedrawRequest() { g_redraw = false; }

}  // namespace engine
