#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/render_backend.h"

// A renderer that hands every call on to the real one and, while asked,
// keeps a copy of what each frame drew: the triangles, their texture,
// blending and clip. Every picture it passes on is remembered by where it
// came from (a file, or pixels made in code), so another program can upload
// the same pictures and draw the recorded frames without the engine.
namespace bench {

struct RecordedDraw {
    int texture = -1;  // index into textures(); -1: vertex colours alone
    engine::BlendMode blend = engine::BlendMode::Alpha;
    bool clipped = false;
    engine::PixelRect clip;
    std::vector<engine::Vertex2D> vertices;
    std::vector<int> indices;  // empty: three vertices a triangle
};

struct RecordedFrame {
    engine::Color4B clear;
    std::vector<RecordedDraw> draws;
};

struct TextureSource {
    std::string path;  // empty: made from `rgba`
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;
};

// Calls, triangles and the screen area they cover in one frame.
struct FrameLoad {
    int calls = 0;
    long long triangles = 0;
    double coveredPixels = 0;  // sum of triangle areas, overdraw counted
};

class DrawListRecorder final : public engine::RenderBackend {
  public:
    // `keepPixels`: pictures made in code are copied so that they can be
    // uploaded again (needed to replay frames, not to count them).
    DrawListRecorder(engine::RenderBackend& inner, bool keepPixels);

    engine::TexturePtr loadTexture(const std::string& fullPath) override;
    engine::TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override { inner_.outputSize(width, height); }
    void beginFrame(engine::Color4B clear) override;
    // Refused while recording: recorded frames are replayed on their own,
    // so each must be whole.
    bool beginPartialFrame(engine::Color4B clear) override;
    void beginPart(const engine::PixelRect& part) override { inner_.beginPart(part); }
    bool beginParts(const std::vector<engine::PixelRect>& parts) override {
        return inner_.beginParts(parts);
    }
    void setClip(const engine::PixelRect* rect) override;
    void drawTriangles(const engine::Texture* texture, const engine::Vertex2D* vertices,
                       int vertexCount, const int* indices, int indexCount,
                       engine::BlendMode blend) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& pngPath) override {
        return inner_.saveScreenshot(pngPath);
    }

    // Frames drawn from now on are kept until stopped.
    void setRecording(bool on) { recording_ = on; }
    const std::vector<RecordedFrame>& frames() const { return frames_; }
    const std::vector<TextureSource>& textures() const { return textures_; }
    // Seconds spent copying draw lists since the last call: what the
    // recording adds to a frame, to be taken off its measured time.
    double takeCopySeconds();
    long long framesPresented() const { return presented_; }
    // What the last presented frame drew, and all presented frames so far.
    const FrameLoad& lastFrameLoad() const { return lastLoad_; }
    const FrameLoad& totalLoad() const { return totalLoad_; }

  private:
    void startFrame(engine::Color4B clear);
    engine::TexturePtr remember(engine::TexturePtr texture, TextureSource source);

    engine::RenderBackend& inner_;
    bool keepPixels_;
    bool recording_ = false;
    std::unordered_map<const engine::Texture*, int> ids_;
    std::vector<TextureSource> textures_;
    std::vector<RecordedFrame> frames_;
    RecordedFrame current_;
    bool clipped_ = false;
    engine::PixelRect clip_;
    double copySeconds_ = 0;
    FrameLoad load_;
    FrameLoad lastLoad_;
    FrameLoad totalLoad_;
    long long presented_ = 0;
};

}  // namespace bench
