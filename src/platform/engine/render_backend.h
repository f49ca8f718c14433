#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// An image held by the backend (a GPU texture in a window, a surface in the
// offscreen test mode). Shared by every node and sheet frame that shows it.
class Texture {
  public:
    virtual ~Texture() = default;
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // Every pixel fully opaque: drawn unblended, it shows the same and hides
    // what lies under it.
    bool isOpaque() const { return opaque_; }

  protected:
    Texture(int width, int height, bool opaque = false)
        : width_(width), height_(height), opaque_(opaque) {}

  private:
    int width_;
    int height_;
    bool opaque_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A vertex in output pixels: origin top left, y down. The engine projects
// every node through its camera before it hands triangles over.
struct Vertex2D {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

enum class BlendMode { Alpha, Additive };

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// What the engine needs from a renderer. The engine sorts and projects; the
// backend only loads images and draws triangles.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // An image file (PNG or JPEG) by full path; null when it cannot be read.
    virtual TexturePtr loadTexture(const std::string& fullPath) = 0;
    // Straight-alpha RGBA8 pixels, row-major, width * height entries
    // (byte order r, g, b, a in memory).
    virtual TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) = 0;

    virtual void outputSize(int& width, int& height) const = 0;
    virtual void beginFrame(Color4B clear) = 0;
    // Restricts drawing to a rectangle of output pixels; null lifts it.
    virtual void setClip(const PixelRect* rect) = 0;
    // A null texture draws the vertex colours alone.
    virtual void drawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // A frame that changes only some parts of the last presented picture,
    // which the backend kept; everything outside them stays as it was. False
    // when no picture was kept (none presented yet, the output changed size,
    // its pixels were lost): nothing has started then, and the engine draws a
    // whole frame.
    virtual bool beginPartialFrame(Color4B /*clear*/) { return false; }
    // Within a partial frame: clears `part` to the frame's colour and keeps
    // what is drawn from now on to it, until the next part or the end of the
    // frame. What is drawn there shows as a whole frame would show it.
    virtual void beginPart(const PixelRect& /*part*/) {}
    // Within a partial frame, instead of beginPart one part after another:
    // clears every part and keeps what is drawn from now on to them, until
    // the end of the frame, so that each command reaching into several parts
    // is drawn once. False when the backend takes its parts one at a time;
    // nothing has changed then.
    virtual bool beginParts(const std::vector<PixelRect>& /*parts*/) { return false; }
    // Ends the frame and presents it.
    virtual void endFrame() = 0;
    // The last presented frame as a PNG file.
    virtual bool saveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
