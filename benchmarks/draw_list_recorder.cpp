/*
 * Sits between the engine and a real render backend, passing calls on while measuring what each
 * frame asks for. Starting a frame resets the clip flag and the counters, the draw calls add to
 * them, and endFrame adds them to the totals. While recording is on, each draw is also copied in
 * full, with textures replaced by their index in a list kept here. The time spent on counting and
 * copying is gathered separately.
 */
#include "draw_list_recorder.h"

#include <chrono>
#include <cmath>

namespace bench {

namespace {

double triangleArea(const engine::Vertex2D& a, const engine::Vertex2D& b,
                    const engine::Vertex2D& c) {
    // Half the cross product of two edges; the absolute value makes the area independent of
    // winding.
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

}  // namespace

DrawListRecorder::DrawListRecorder(engine::RenderBackend& inner, bool keepPixels)
    : inner_(inner), keepPixels_(keepPixels) {}

engine::TexturePtr DrawListRecorder::remember(engine::TexturePtr texture, TextureSource source) {
    if (!texture) return texture;
    source.width = texture->pixelWidth();
    source.height = texture->pixelHeight();
    // The id is the index the entry is about to take, so it must be read before the push. The map
    // is keyed by address: if a new texture reuses a freed one's address, the newest entry wins.
    ids_[texture.get()] = static_cast<int>(textures_.size());
    textures_.push_back(std::move(source));
    return texture;
}

engine::TexturePtr DrawListRecorder::loadTexture(const std::string& fullPath) {
    TextureSource source;
    source.path = fullPath;
    return remember(inner_.loadTexture(fullPath), std::move(source));
}

engine::TexturePtr DrawListRecorder::createTexture(int width, int height,
                                                   const std::uint32_t* rgba) {
    TextureSource source;
    if (keepPixels_ && rgba && width > 0 && height > 0) {
        // One 32-bit value is copied per pixel. Widening before the multiplication keeps large
        // sizes from overflowing int.
        source.rgba.assign(
            rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    return remember(inner_.createTexture(width, height, rgba), std::move(source));
}

void DrawListRecorder::startFrame(engine::Color4B clear) {
    clipped_ = false;
    load_ = FrameLoad{};
    current_ = RecordedFrame{};
    current_.clear = clear;
}

void DrawListRecorder::beginFrame(engine::Color4B clear) {
    startFrame(clear);
    inner_.beginFrame(clear);
}

bool DrawListRecorder::beginPartialFrame(engine::Color4B clear) {
    // Partial frames are refused while recording, so a recorded frame does not depend on what was
    // drawn before it. The counters are reset only once the inner backend has accepted.
    if (recording_ || !inner_.beginPartialFrame(clear)) return false;
    startFrame(clear);
    return true;
}

void DrawListRecorder::setClip(const engine::PixelRect* rect) {
    clipped_ = rect != nullptr;
    if (rect) clip_ = *rect;
    inner_.setClip(rect);
}

void DrawListRecorder::drawTriangles(const engine::Texture* texture,
                                     const engine::Vertex2D* vertices, int vertexCount,
                                     const int* indices, int indexCount, engine::BlendMode blend) {
    const auto started = std::chrono::steady_clock::now();
    ++load_.calls;
    if (vertices) {
        // Without indices the vertices are taken three at a time in order; one or two left over
        // are not counted.
        const int corners = indices ? indexCount : vertexCount;
        for (int i = 0; i + 2 < corners; i += 3) {
            const int a = indices ? indices[i] : i, b = indices ? indices[i + 1] : i + 1,
                      c = indices ? indices[i + 2] : i + 2;
            // Triangles with an index out of range are left out of the count only; the call is
            // still forwarded unchanged.
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount ||
                c >= vertexCount) {
                continue;
            }
            ++load_.triangles;
            load_.coveredPixels += triangleArea(vertices[a], vertices[b], vertices[c]);
        }
    }
    if (recording_ && vertices && vertexCount > 0) {
        RecordedDraw draw;
        const auto id = texture ? ids_.find(texture) : ids_.end();
        // -1 stands for both no texture and one that was not created through this recorder.
        draw.texture = id == ids_.end() ? -1 : id->second;
        draw.blend = blend;
        draw.clipped = clipped_;
        draw.clip = clip_;
        draw.vertices.assign(vertices, vertices + vertexCount);
        if (indices && indexCount > 0) draw.indices.assign(indices, indices + indexCount);
        current_.draws.push_back(std::move(draw));
    }
    // The clock stops before the inner draw, so only the recorder's own work is added.
    copySeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void DrawListRecorder::endFrame() {
    inner_.endFrame();
    ++presented_;
    lastLoad_ = load_;
    totalLoad_.calls += load_.calls;
    totalLoad_.triangles += load_.triangles;
    totalLoad_.coveredPixels += load_.coveredPixels;
    // The frame is moved out rather than copied, so current_ is given a fresh value straight
    // afterwards.
    if (recording_) frames_.push_back(std::move(current_));
    current_ = RecordedFrame{};
}

double DrawListRecorder::takeCopySeconds() {
    // Reading also resets the sum, so each call returns the time since the previous one.
    const double seconds = copySeconds_;
    copySeconds_ = 0;
    return seconds;
}

}  // namespace bench
