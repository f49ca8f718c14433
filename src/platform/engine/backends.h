#pragma once

namespace engine {

class RenderBackend;
class TextRasterizer;

// The renderer and the text rasteriser the desktop (or a test) installs.
// Either may be absent: the engine then lays out without drawing, giving
// images their file's size and texts an estimated size.
class Backends {
  public:
    static void setRender(RenderBackend* backend);
    static RenderBackend* render();
    static void setText(TextRasterizer* rasterizer);
    static TextRasterizer* text();
};

}  // namespace engine
