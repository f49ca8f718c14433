#pragma once

#include <unordered_map>

#include "platform/engine/redraw_area.h"
#include "platform/engine/render_backend.h"

namespace engine {

class Node;

// Where each node drew in a frame: the smallest rectangle of output pixels
// around what of it shows, within its clip.
using DrawnBounds = std::unordered_map<const Node*, PixelRect>;

// Set whenever something visible changes; the director draws the next frame
// only when it is set (or something animates), so an idle screen costs nothing.
//
// Two kinds of change: one that may alter how everything is drawn (the
// screen, a camera, a light) asks for the whole picture; one that changes a
// node (where it is, how large, turned, shown or not, what or how it shows)
// names the node, and the next frame may draw again only where the named
// nodes were when they were named and where they are now.
void requestRedraw();
// Names one node. Where it drew in the last frame is taken now, so a node
// that leaves the picture (and may be freed) still has its old place drawn
// again.
void requestRedrawOf(const Node* node);
bool isRedrawRequested();
bool isWholeRedrawRequested();

// Where every node drew in the frame just presented.
void rememberDrawn(DrawnBounds drawn);
// The output pixels to draw again: where the named nodes were and where
// they are in `drawn` (this frame's bounds), on an output of that size.
RedrawArea areaToRedraw(const DrawnBounds& drawn, int outputWidth, int outputHeight);
// A node freed before the next frame is no longer named, nor remembered.
void forgetNodeToRedraw(const Node* node);
void clearRedrawRequest();

}  // namespace engine
