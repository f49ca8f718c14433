/*
 * Keeps each draw call as data in place of drawing it, so tests can ask what was drawn, where and
 * with which texture. beginFrame clears the list, drawTriangles appends to it, and the query
 * methods search it, so answers cover only the latest frame.
 */
#include "support/recording_backend.h"

#include <stb_image.h>

#include <algorithm>

namespace testing_support {

std::string DrawCall::source() const {
    // The cast gives null for a draw without a texture, which then has the source "".
    const auto* recorded = dynamic_cast<const RecordedTexture*>(texture);
    return recorded ? recorded->source : "";
}

// The mean of the vertices, not the middle of their bounds, so a corner listed twice pulls it that
// way.
float DrawCall::centreX() const {
    float sum = 0;
    for (const auto& v : vertices) sum += v.x;
    return vertices.empty() ? 0 : sum / static_cast<float>(vertices.size());
}

float DrawCall::centreY() const {
    float sum = 0;
    for (const auto& v : vertices) sum += v.y;
    return vertices.empty() ? 0 : sum / static_cast<float>(vertices.size());
}

engine::TexturePtr RecordingBackend::loadTexture(const std::string& fullPath) {
    int width = 0, height = 0, channels = 0;
    // Reads only the picture's header for its size; no pixels are decoded.
    if (!stbi_info(fullPath.c_str(), &width, &height, &channels)) return nullptr;
    const auto slash = fullPath.find_last_of('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return std::make_shared<RecordedTexture>(width, height, fullPath.substr(slash + 1));
}

engine::TexturePtr RecordingBackend::createTexture(int width, int height, const std::uint32_t*) {
    ++texturesCreated;
    // Textures made from pixels all share this source, so callsFor("text") finds them together.
    return std::make_shared<RecordedTexture>(width, height, "text");
}

void RecordingBackend::beginFrame(engine::Color4B) {
    ++frames;
    calls.clear();
    clip.reset();
}

void RecordingBackend::drawTriangles(const engine::Texture* texture,
                                     const engine::Vertex2D* vertices, int vertexCount,
                                     const int* indices, int indexCount, engine::BlendMode blend) {
    DrawCall call;
    // Only the pointer is kept, so the texture must still exist when source() is called. The
    // vertices and indices are copied.
    call.texture = texture;
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    call.blend = blend;
    call.clip = clip;
    calls.push_back(std::move(call));
}

// The pointers lead into calls, so the next draw or beginFrame can leave them dangling.
std::vector<const DrawCall*> RecordingBackend::callsFor(const std::string& source) const {
    std::vector<const DrawCall*> out;
    for (const auto& call : calls) {
        if (call.source() == source) out.push_back(&call);
    }
    return out;
}

std::vector<const DrawCall*> RecordingBackend::callsOf(const engine::Texture* texture) const {
    std::vector<const DrawCall*> out;
    for (const auto& call : calls) {
        if (call.texture == texture) out.push_back(&call);
    }
    return out;
}

// Spans all draws of the texture, gaps included: quads at 0 to 10 and 20 to 30 give 30. Without
// draws it is 0.
float RecordingBackend::drawnWidth(const engine::Texture* texture) const {
    float left = 0, right = 0;
    bool any = false;
    for (const DrawCall* call : callsOf(texture)) {
        for (const engine::Vertex2D& v : call->vertices) {
            // The first vertex sets both ends; starting from 0 would make a quad at 100 to 120
            // measure 120, not 20.
            left = any ? std::min(left, v.x) : v.x;
            right = any ? std::max(right, v.x) : v.x;
            any = true;
        }
    }
    return right - left;
}

}  // namespace testing_support
