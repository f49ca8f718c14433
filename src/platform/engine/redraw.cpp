#include "platform/engine/redraw.h"

#include <algorithm>

namespace engine {

namespace {

// The first frame is always drawn whole.
bool g_whole = true;
std::vector<const Node*> g_nodes;

}  // namespace

void requestRedraw() { g_whole = true; }

void requestRedrawOf(const Node* node) {
    // Once the whole picture is due, which nodes changed no longer matters.
    if (g_whole || std::find(g_nodes.begin(), g_nodes.end(), node) != g_nodes.end()) return;
    g_nodes.push_back(node);
}

bool isRedrawRequested() { return g_whole || !g_nodes.empty(); }
bool isWholeRedrawRequested() { return g_whole; }
const std::vector<const Node*>& nodesToRedraw() { return g_nodes; }

void forgetNodeToRedraw(const Node* node) {
    g_nodes.erase(std::remove(g_nodes.begin(), g_nodes.end(), node), g_nodes.end());
}

void clearRedrawRequest() {
    g_whole = false;
    g_nodes.clear();
}

}  // namespace engine
