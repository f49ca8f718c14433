#include "platform/engine/redraw.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

PixelRect boundsOf(const DrawnBounds& drawn, const Node* node) {
    const auto found = drawn.find(node);
    return found == drawn.end() ? PixelRect{} : found->second;
}

// The first frame is always drawn whole.
bool g_whole = true;
// In the order they were named, so that the parts of a frame come out alike
// from run to run.
std::vector<const Node*> g_named;
std::unordered_set<const Node*> g_isNamed;
// Where the named nodes drew in the last frame.
RedrawArea g_was;
DrawnBounds g_lastDrawn;

}  // namespace

void requestRedraw() {
    g_whole = true;
}

void requestRedrawOf(const Node* node) {
    // Once the whole picture is due, which nodes changed no longer matters.
    if (g_whole || !g_isNamed.insert(node).second) return;
    g_named.push_back(node);
    g_was.add(boundsOf(g_lastDrawn, node));
}

bool isRedrawRequested() {
    return g_whole || !g_named.empty() || !g_was.empty();
}
bool isWholeRedrawRequested() {
    return g_whole;
}

void rememberDrawn(DrawnBounds drawn) {
    g_lastDrawn = std::move(drawn);
}

RedrawArea areaToRedraw(const DrawnBounds& drawn, int outputWidth, int outputHeight) {
    RedrawArea area = g_was;
    for (const Node* node : g_named) area.add(boundsOf(drawn, node));
    area.clipTo(outputWidth, outputHeight);
    return area;
}

void forgetNodeToRedraw(const Node* node) {
    g_lastDrawn.erase(node);
    if (g_isNamed.erase(node) == 0) return;
    g_named.erase(std::remove(g_named.begin(), g_named.end(), node), g_named.end());
}

void clearRedrawRequest() {
    g_whole = false;
    g_named.clear();
    g_isNamed.clear();
    g_was = RedrawArea();
}

}  // namespace engine
