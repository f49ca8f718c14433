/*
 * Keeps the installed renderer and text rasteriser as two plain pointers, null at first; replacing
 * one does not free the old.
 */
#include "platform/engine/backends.h"

namespace engine {

namespace {
RenderBackend* g_render = nullptr;
TextRasterizer* g_text = nullptr;
}  // namespace

void Backends::setRender(RenderBackend* backend) {
    g_render = backend;
}
RenderBackend* Backends::render() {
    return g_render;
}
void Backends::setText(TextRasterizer* rasterizer) {
    g_text = rasterizer;
}
TextRasterizer* Backends::text() {
    return g_text;
}

}  // namespace engine
