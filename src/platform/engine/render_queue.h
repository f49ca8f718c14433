#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/mesh_projection.h"
#include "platform/engine/redraw.h"
#include "platform/engine/render_backend.h"

namespace engine {

class Camera;
class DirectionalLight;
class Node;

// A vertex in a node's own space, as draw() hands it over.
struct DrawVertex {
    Vec3 position;
    Color4B color;
    float u = 0, v = 0;
};

// The draw commands of one camera pass. Nodes add triangles in their own
// space; the queue projects them through the camera into output pixels at
// once, then sorts the commands by global z-order (stable, so equal orders
// keep the drawing order; meshes of equal order go back to front) and hands
// them to the backend.
class RenderQueue {
  public:
    // viewport: where the camera's view lies in output pixels (the design
    // area, which may reach beyond the output when the no-border policy
    // crops, or the camera's own part of it); with clipToViewport nothing is
    // drawn outside it.
    RenderQueue(const Camera& camera, const Rect& viewport,
                const std::vector<DirectionalLight*>& lights, bool clipToViewport = false);

    const Camera& camera() const { return camera_; }
    // The camera's group: a node is drawn in this pass when its mask has it.
    unsigned short cameraFlagBits() const { return cameraFlags_; }

    void addTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                      const int* indices, int indexCount, const Mat4& transform, float globalZ,
                      BlendMode blend = BlendMode::Alpha);
    // A rectangle of the node's space; uv corners given bottom-left,
    // bottom-right, top-right, top-left.
    void addQuad(const Texture* texture, const Vec3 corners[4], const Vec2 uv[4], Color4B color,
                 const Mat4& transform, float globalZ, BlendMode blend = BlendMode::Alpha);
    // The node's content rectangle (0, 0)-(size), uv as for addQuad.
    void addContentQuad(const Texture* texture, const Size& size, const Vec2 uv[4], Color4B color,
                        const Mat4& transform, float globalZ, BlendMode blend = BlendMode::Alpha);
    // A lit, culled, depth-sorted mesh. color carries the node's tint and
    // opacity. With `reuse`, the triangles kept there are handed over again
    // when made from the same inputs, and new ones are kept there.
    void addMesh(const Texture* texture, const struct Mesh& mesh, Color4B color,
                 const Mat4& transform, float globalZ, MeshProjection* reuse = nullptr);

    // Restricts what follows to a rectangle of the node's space (intersected
    // with the clip already in force) until the matching popClip.
    void pushClip(const Rect& rect, const Mat4& transform);
    void popClip();

    // The node whose draw() adds what follows (null: none), so that the
    // queue knows where each node draws.
    void setDrawingNode(const Node* node) { drawingNode_ = node; }
    // Once everything is collected: leaves out what would not show on an
    // output of that size, being outside it or wholly under an opaque
    // upright rectangle drawn later in this pass.
    void hideCovered(int outputWidth, int outputHeight);
    // Adds where the nodes of this pass show to `bounds`.
    void addBoundsTo(DrawnBounds& bounds) const;

    // Output pixels (origin top left) of a point in world space.
    Vec2 projectToPixels(Vec3 world) const;

    // Sorts and draws everything collected; with a part, only the commands
    // that reach into it (the backend keeps them to it). Returns the
    // commands drawn.
    int submit(RenderBackend& backend, const PixelRect* part = nullptr);
    // Only the commands that reach into any of the parts.
    int submit(RenderBackend& backend, const std::vector<PixelRect>& parts);

  private:
    // The commands that reach into any of the parts; all without parts.
    int submitReaching(RenderBackend& backend, std::optional<std::span<const PixelRect>> parts);
    struct Command {
        const Texture* texture = nullptr;
        std::vector<Vertex2D> vertices;
        std::vector<int> indices;
        BlendMode blend = BlendMode::Alpha;
        float globalZ = 0;
        bool isMesh = false;
        float depth = 0;  // view-space z of a mesh's centre; more negative is further
        int clip = -1;    // index into clips_, -1 for none
        const Node* node = nullptr;
        PixelRect bounds;  // output pixels it may touch
        // Output pixels it surely paints opaquely, if it is such a rectangle.
        std::optional<PixelRect> cover;
        bool hidden = false;
    };
    // The pixels a command surely paints opaquely, when it is an opaque
    // upright rectangle.
    std::optional<PixelRect> opaqueCover(const Command& command) const;
    bool project(const Mat4& worldViewProjection, Vec3 p, Vertex2D& out, float& w) const;
    // The mesh's visible faces, lit and back to front, as a triangle list;
    // returns the view-space z of its centre.
    float projectMesh(const struct Mesh& mesh, Color4B color, const Mat4& transform,
                      const std::vector<MeshProjection::Light>& lights,
                      std::vector<Vertex2D>& vertices) const;
    // Tags a finished command with its node and its pixel bounds and keeps it.
    void keep(Command command);
    // The commands in drawing order, worked out once they are all in.
    const std::vector<std::size_t>& drawingOrder();

    const Camera& camera_;
    unsigned short cameraFlags_;
    Rect viewport_;
    const std::vector<DirectionalLight*>& lights_;
    Mat4 viewProjection_;
    Mat4 view_;
    std::vector<Command> commands_;
    std::vector<std::size_t> order_;
    bool ordered_ = false;
    std::vector<PixelRect> clips_;
    std::vector<int> clipStack_;
    const Node* drawingNode_ = nullptr;
};

}  // namespace engine
