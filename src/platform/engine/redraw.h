#pragma once

#include <vector>

namespace engine {

class Node;

// Set whenever something visible changes; the director draws the next frame
// only when it is set (or something animates), so an idle screen costs nothing.
//
// Two kinds of change: one that may move, add or remove anything asks for
// the whole picture; one that only changes how a node itself looks (its
// opacity or colour), not where it draws, names the node, and the next
// frame may draw again only where that node was and is.
void requestRedraw();
void requestRedrawOf(const Node* node);
bool isRedrawRequested();
bool isWholeRedrawRequested();
// The nodes named since the last frame, each once.
const std::vector<const Node*>& nodesToRedraw();
// A node freed before the next frame is no longer named.
void forgetNodeToRedraw(const Node* node);
void clearRedrawRequest();

}  // namespace engine
