/*
 * Collects what the nodes draw for one camera, projects it to output pixels and hands it to the
 * backend in drawing order. The add methods build commands, and keep gives each its pixel bounds
 * and, where it can be proved, the area it covers opaquely. Commands refer to clips by index into
 * a list that only grows. drawingOrder sorts lazily and is shared by hideCovered and submission.
 * hideCovered has to run after the last command is added and before addBoundsTo and submit,
 * because both skip what it marks hidden.
 */
#include "platform/engine/render_queue.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/mesh.h"
#include "platform/engine/redraw_area.h"

namespace engine {

namespace {

std::uint8_t channel(float value) {
    // Rounded before clamping, so the cast to eight bits cannot wrap around.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Lambert light plus ambient on a face whose outward normal (world space) is
// n, applied to its tint.
void lightFace(Vec3 n, const std::vector<MeshProjection::Light>& lights, Color3B& tint) {
    float ambient = 0;
    float r = 0, g = 0, b = 0;
    for (const MeshProjection::Light& light : lights) {
        // Ambient light does not add up, the strongest one counts; diffuse light from all the
        // lights does add up.
        ambient = std::max(ambient, light.ambient);
        // The light's direction is negated to point back at its source. Faces turned away would
        // give a negative product and are held at 0.
        const float diffuse = light.intensity * std::max(0.0f, n.dot(light.direction * -1.0f));
        const Color3B c = light.color;
        r += diffuse * c.r / 255.0f;
        g += diffuse * c.g / 255.0f;
        b += diffuse * c.b / 255.0f;
    }
    // The sum is capped at 1, so light never makes a face brighter than its tint. Ambient 0.4 plus
    // diffuse 0.3 turns a tint of 200 into 140.
    tint = Color3B{channel(std::min(1.0f, ambient + r) * tint.r),
                   channel(std::min(1.0f, ambient + g) * tint.g),
                   channel(std::min(1.0f, ambient + b) * tint.b)};
}

// Far beyond any output, yet safe to turn into an int.
constexpr float kFarPixel = 1e7f;

int pixelFloor(float value) {
    // Clamped first, because converting a float outside the range of int is undefined.
    return static_cast<int>(std::floor(std::clamp(value, -kFarPixel, kFarPixel)));
}

int pixelCeil(float value) {
    return static_cast<int>(std::ceil(std::clamp(value, -kFarPixel, kFarPixel)));
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Output positions this close are the same edge.
constexpr float kSameEdge = 1e-3f;

bool sameEdge(float a, float b) {
    return std::fabs(a - b) <= kSameEdge;
}

}  // namespace

RenderQueue::RenderQueue(const Camera& camera, const Rect& viewport,
                         const std::vector<DirectionalLight*>& lights, bool clipToViewport)
    : camera_(camera),
      cameraFlags_(camera.getCameraFlagBits()),
      viewport_(viewport),
      lights_(lights),
      viewProjection_(camera.getViewProjectionMatrix()),
      view_(camera.getViewMatrix()) {
    if (!clipToViewport) return;
    // Both edges are rounded, rather than an origin and a size, so viewports that share an edge
    // leave no gap or overlap between them.
    const int left = static_cast<int>(std::lround(viewport.origin.x));
    const int top = static_cast<int>(std::lround(viewport.origin.y));
    const int right = static_cast<int>(std::lround(viewport.origin.x + viewport.size.width));
    const int bottom = static_cast<int>(std::lround(viewport.origin.y + viewport.size.height));
    clips_.push_back(PixelRect{left, top, right - left, bottom - top});
    // The viewport becomes the bottom of the clip stack, so pushClip narrows it further. Without
    // it, commands outside any clip carry index -1.
    clipStack_.push_back(0);
}

bool RenderQueue::project(const Mat4& worldViewProjection, Vec3 p, Vertex2D& out, float& w) const {
    float clip[4];
    worldViewProjection.transformHomogeneous(p, clip);
    w = clip[3];
    // Points behind the eye cannot be drawn; their triangles are dropped.
    if (!(w > 1e-6f)) return false;
    // Maps -1..1 to the viewport and turns y over. With origin 0 and a width of 800, ndcX 0 lands
    // at 400; ndcY 1 lands on the top edge.
    const float ndcX = clip[0] / w, ndcY = clip[1] / w;
    out.x = viewport_.origin.x + (ndcX + 1) / 2 * viewport_.size.width;
    out.y = viewport_.origin.y + (1 - ndcY) / 2 * viewport_.size.height;
    return std::isfinite(out.x) && std::isfinite(out.y);
}

Vec2 RenderQueue::projectToPixels(Vec3 world) const {
    Vertex2D v;
    float w = 0;
    // For a point behind the eye project writes no position, so the result is (0, 0).
    project(viewProjection_, world, v, w);
    return {v.x, v.y};
}

void RenderQueue::addTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                               const int* indices, int indexCount, const Mat4& transform,
                               float globalZ, BlendMode blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    const Mat4 mvp = viewProjection_ * transform;
    Command command;
    command.texture = texture;
    command.blend = blend;
    command.globalZ = globalZ;
    command.clip = clipStack_.empty() ? -1 : clipStack_.back();
    command.vertices.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        Vertex2D& out = command.vertices[static_cast<std::size_t>(i)];
        float w = 0;
        // One vertex that cannot be projected drops the whole command, not just the triangles
        // using it.
        if (!project(mvp, vertices[i].position, out, w)) return;
        out.color = vertices[i].color;
        out.u = vertices[i].u;
        out.v = vertices[i].v;
    }
    command.indices.reserve(static_cast<std::size_t>(indexCount - indexCount % 3));
    for (int i = 0; i + 2 < indexCount; i += 3) {
        // A triangle with an index out of range is left out and the rest are kept. One or two
        // indices left over at the end are ignored by the loop.
        if (std::any_of(indices + i, indices + i + 3,
                        [vertexCount](int index) { return index < 0 || index >= vertexCount; })) {
            continue;
        }
        command.indices.insert(command.indices.end(), indices + i, indices + i + 3);
    }
    if (!command.indices.empty()) keep(std::move(command));
}

void RenderQueue::addQuad(const Texture* texture, const Vec3 corners[4], const Vec2 uv[4],
                          Color4B color, const Mat4& transform, float globalZ, BlendMode blend) {
    DrawVertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], color, uv[i].x, uv[i].y};
    // opaqueCover recognises a quad by exactly these indices, so the two tables must stay alike.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(texture, vertices, 4, kIndices, 6, transform, globalZ, blend);
}

void RenderQueue::addContentQuad(const Texture* texture, const Size& size, const Vec2 uv[4],
                                 Color4B color, const Mat4& transform, float globalZ,
                                 BlendMode blend) {
    const Vec3 corners[4] = {
        {0, 0, 0}, {size.width, 0, 0}, {size.width, size.height, 0}, {0, size.height, 0}};
    addQuad(texture, corners, uv, color, transform, globalZ, blend);
}

void RenderQueue::addMesh(const Texture* texture, const Mesh& mesh, Color4B color,
                          const Mat4& transform, float globalZ, MeshProjection* reuse) {
    if (mesh.vertices.size() < 3) return;
    // Everything the projected result depends on belongs in these inputs. If projectMesh comes to
    // use another value, it must be added here too, or a stale projection would be reused.
    MeshProjection::Inputs inputs{&mesh, transform, viewProjection_, view_, viewport_, color, {}};
    for (const DirectionalLight* light : lights_) {
        if (!light->isVisibleInTree()) continue;
        inputs.lights.push_back(
            {light->getDirection(), light->getColor(), light->getIntensity(), light->getAmbient()});
    }
    Command command;
    if (reuse && reuse->madeFrom(inputs)) {
        command.vertices = reuse->vertices();
        command.depth = reuse->depth();
    } else {
        command.depth = projectMesh(mesh, color, transform, inputs.lights, command.vertices);
        // Kept before the check for an empty result, so a mesh with no visible face is remembered
        // as well.
        if (reuse) reuse->keep(std::move(inputs), command.vertices, command.depth);
    }
    if (command.vertices.empty()) return;
    command.texture = texture;
    command.globalZ = globalZ;
    command.isMesh = true;
    command.clip = clipStack_.empty() ? -1 : clipStack_.back();
    command.indices.resize(command.vertices.size());
    // projectMesh writes three vertices of its own for each face, already in drawing order, so the
    // indices simply count up.
    std::iota(command.indices.begin(), command.indices.end(), 0);
    keep(std::move(command));
}

float RenderQueue::projectMesh(const Mesh& mesh, Color4B color, const Mat4& transform,
                               const std::vector<MeshProjection::Light>& lights,
                               std::vector<Vertex2D>& vertices) const {
    const Mat4 mvp = viewProjection_ * transform;
    const Mat4 modelView = view_ * transform;
    // A mirroring transform turns the winding around.
    const bool mirrored = transform.determinant3() < 0;

    struct Corner {
        Vertex2D pixel;
        bool drawable = false;
        Vec3 world;
        float viewZ = 0;
    };
    // Corners are shared between faces, so each is transformed once here and looked up by index
    // below.
    std::vector<Corner> corners(mesh.corners.size());
    for (std::size_t c = 0; c < corners.size(); ++c) {
        float w = 0;
        Corner& corner = corners[c];
        corner.drawable = project(mvp, mesh.corners[c], corner.pixel, w);
        corner.world = transform.transformPoint(mesh.corners[c]);
        corner.viewZ = modelView.transformPoint(mesh.corners[c]).z;
    }

    struct Face {
        Vertex2D v[3];
        float depth;
    };
    std::vector<Face> faces;
    faces.reserve(mesh.vertices.size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        Face face{};
        bool visible = true;
        Vec3 world[3];
        float depth = 0;
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& mv = mesh.vertices[i + static_cast<std::size_t>(k)];
            const auto c = static_cast<std::size_t>(mv.corner);
            // A face with a corner behind the eye is dropped whole; it is not cut at the eye
            // plane. The range check must come first, as it guards the lookup.
            if (c >= corners.size() || !corners[c].drawable) {
                visible = false;
                break;
            }
            face.v[k] = corners[c].pixel;
            face.v[k].u = mv.u;
            face.v[k].v = mv.v;
            world[k] = corners[c].world;
            depth += corners[c].viewZ;
        }
        if (!visible) continue;
        // Front faces wind counter-clockwise on screen with y up, so
        // clockwise in output pixels (y down).
        const float cross = (face.v[1].x - face.v[0].x) * (face.v[2].y - face.v[0].y) -
                            (face.v[2].x - face.v[0].x) * (face.v[1].y - face.v[0].y);
        // Pixels (0, 0), (0, 10), (10, 0) give -100 and the face is kept; in the opposite order it
        // is +100 and the face is dropped. Faces seen edge-on give 0 and go too.
        if ((mirrored ? -cross : cross) >= 0) continue;
        Vec3 normal = (world[1] - world[0]).cross(world[2] - world[0]).normalized();
        // Mirroring also reverses the cross product, so the normal is turned to point outwards
        // again before lighting.
        if (mirrored) normal = normal * -1.0f;
        Color3B tint{color.r, color.g, color.b};
        if (!lights.empty()) lightFace(normal, lights, tint);
        // Light changes the tint only; alpha passes through. The whole face gets one colour.
        for (auto& v : face.v) v.color = Color4B{tint.r, tint.g, tint.b, color.a};
        face.depth = depth / 3;
        faces.push_back(face);
    }
    vertices.clear();
    if (faces.empty()) return 0;
    // Faces with the smaller view z are farther away and are drawn first, so nearer ones paint
    // over them. Stable sorting keeps faces of equal depth in mesh order, so they do not flicker.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.depth < b.depth; });
    vertices.reserve(faces.size() * 3);
    for (const Face& face : faces) vertices.insert(vertices.end(), face.v, face.v + 3);
    const Vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    // The mesh as a whole is ordered against other meshes by the centre of its bounds, not by its
    // faces.
    return modelView.transformPoint(centre).z;
}

// The command must have at least one vertex, as front() is read at once; both callers check for
// that.
void RenderQueue::keep(Command command) {
    float minX = command.vertices.front().x, maxX = minX;
    float minY = command.vertices.front().y, maxY = minY;
    for (const Vertex2D& v : command.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // A pixel more on every side: rasterising may touch the pixel an edge
    // merely grazes.
    const int left = pixelFloor(minX) - 1, top = pixelFloor(minY) - 1;
    // For x from 10.2 to 19.5, left is 9 and the right edge 21, so the width is 12.
    command.bounds = PixelRect{left, top, pixelCeil(maxX) + 1 - left, pixelCeil(maxY) + 1 - top};
    if (command.clip >= 0) {
        // Only what shows within the clip counts. A command wholly outside it gets empty bounds,
        // which reach no part in submitReaching.
        command.bounds =
            intersection(command.bounds, clips_[static_cast<std::size_t>(command.clip)]);
    }
    command.node = drawingNode_;
    command.cover = opaqueCover(command);
    commands_.push_back(std::move(command));
    // Makes drawingOrder sort again, since its list does not hold the new command yet.
    ordered_ = false;
}

// The result must never claim a pixel the command may leave uncovered, because hideCovered drops
// what lies beneath. Hence each doubtful case returns nothing, and rounding goes inwards where
// bounds go outwards.
std::optional<PixelRect> RenderQueue::opaqueCover(const Command& command) const {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (command.isMesh || command.blend != BlendMode::Alpha || command.vertices.size() != 4 ||
        !std::equal(command.indices.begin(), command.indices.end(), kQuad, kQuad + 6)) {
        return std::nullopt;
    }
    // Without a texture the vertex colours alone are drawn, so the alpha check below is enough.
    if (command.texture && !command.texture->isOpaque()) return std::nullopt;
    const std::vector<Vertex2D>& v = command.vertices;
    if (std::any_of(v.begin(), v.end(), [](const Vertex2D& p) { return p.color.a != 255; })) {
        return std::nullopt;
    }
    // Corners bottom left, bottom right, top right, top left (output y down).
    const bool upright = sameEdge(v[0].y, v[1].y) && sameEdge(v[2].y, v[3].y) &&
                         sameEdge(v[0].x, v[3].x) && sameEdge(v[1].x, v[2].x) && v[1].x > v[0].x &&
                         v[3].y < v[0].y;
    // A picture turned over goes another way through the renderer, so only
    // a picture the right way round counts.
    const bool unflipped = !command.texture || (v[1].u > v[0].u && v[3].v < v[0].v);
    if (!upright || !unflipped) return std::nullopt;
    // Whole pixels inside it, and of them those a blit covers: a blit cuts
    // its corner and its size down to whole pixels.
    const float minX = std::max(v[0].x, v[3].x), maxX = std::min(v[1].x, v[2].x);
    const float minY = std::max(v[2].y, v[3].y), maxY = std::min(v[0].y, v[1].y);
    const auto truncated = [](float value) {
        return static_cast<int>(std::clamp(value, -kFarPixel, kFarPixel));
    };
    // For x from 10.6 to 20.4, left is 11. A blit would start at 10 and be 9 wide, so right is 19,
    // although the geometry reaches past 20.
    const int left = std::max(pixelCeil(minX), truncated(minX));
    const int top = std::max(pixelCeil(minY), truncated(minY));
    const int right = std::min(pixelFloor(maxX), truncated(minX) + truncated(maxX - minX));
    const int bottom = std::min(pixelFloor(maxY), truncated(minY) + truncated(maxY - minY));
    if (right <= left || bottom <= top) return std::nullopt;
    PixelRect cover{left, top, right - left, bottom - top};
    if (command.clip >= 0)
        cover = intersection(cover, clips_[static_cast<std::size_t>(command.clip)]);
    if (isEmpty(cover)) return std::nullopt;
    return cover;
}

void RenderQueue::hideCovered(int outputWidth, int outputHeight) {
    const PixelRect output{0, 0, outputWidth, outputHeight};
    const std::vector<std::size_t>& order = drawingOrder();
    // From the top down: each cover met hides what was drawn before it.
    std::vector<PixelRect> covers;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Command& command = commands_[*it];
        const PixelRect seen = intersection(command.bounds, output);
        // A single cover has to contain everything seen of the command; two covers that hide it
        // only together do not count. This errs towards drawing too much. Commands wholly off the
        // output are hidden as well.
        command.hidden =
            isEmpty(seen) || std::any_of(covers.begin(), covers.end(),
                                         [&seen](const PixelRect& c) { return contains(c, seen); });
        // A hidden command adds no cover: its own would lie within the one hiding it, or off the
        // output.
        if (command.hidden || !command.cover) continue;
        const PixelRect cover = intersection(*command.cover, output);
        if (!isEmpty(cover)) covers.push_back(cover);
    }
}

void RenderQueue::addBoundsTo(DrawnBounds& bounds) const {
    for (const Command& command : commands_) {
        if (!command.node || command.hidden || isEmpty(command.bounds)) continue;
        // A node's first command creates an empty rectangle here, which enclosing ignores. Nodes
        // whose commands are all hidden get no entry.
        PixelRect& drawn = bounds[command.node];
        drawn = enclosing(drawn, command.bounds);
    }
}

void RenderQueue::pushClip(const Rect& rect, const Mat4& transform) {
    const Mat4 mvp = viewProjection_ * transform;
    const Vec3 corners[4] = {{rect.getMinX(), rect.getMinY(), 0},
                             {rect.getMaxX(), rect.getMinY(), 0},
                             {rect.getMaxX(), rect.getMaxY(), 0},
                             {rect.getMinX(), rect.getMaxY(), 0}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vertex2D v;
        float w = 0;
        project(mvp, corners[i], v, w);
        // The first corner sets the limits, so the starting zeros do not count. A turned rectangle
        // is clipped to the upright box around it.
        minX = i == 0 ? v.x : std::min(minX, v.x);
        maxX = i == 0 ? v.x : std::max(maxX, v.x);
        minY = i == 0 ? v.y : std::min(minY, v.y);
        maxY = i == 0 ? v.y : std::max(maxY, v.y);
    }
    int left = static_cast<int>(std::lround(minX)), right = static_cast<int>(std::lround(maxX));
    int top = static_cast<int>(std::lround(minY)), bottom = static_cast<int>(std::lround(maxY));
    if (!clipStack_.empty()) {
        const PixelRect& outer = clips_[static_cast<std::size_t>(clipStack_.back())];
        // A nested clip can only shrink the one around it, so a command needs just the innermost
        // index.
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Clips that do not meet give a size of 0, never a negative one. The entry is still pushed, so
    // the matching popClip removes the right one.
    clips_.push_back(PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
    clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

void RenderQueue::popClip() {
    // Only the stack shrinks. The rectangle stays in clips_, because commands already added refer
    // to it by index. Each pushClip needs exactly one popClip, as an extra one would take away an
    // outer clip.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

const std::vector<std::size_t>& RenderQueue::drawingOrder() {
    if (ordered_) return order_;
    ordered_ = true;
    std::vector<std::size_t>& order = order_;
    order.assign(commands_.size(), 0);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so commands with equal z stay in the order they were added.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return commands_[a].globalZ < commands_[b].globalZ;
    });
    // Within one global z-order, meshes swap places among themselves so the
    // farther one is drawn first, as a depth buffer would show them.
    for (std::size_t begin = 0; begin < order.size();) {
        std::size_t end = begin;
        while (end < order.size() &&
               commands_[order[end]].globalZ == commands_[order[begin]].globalZ) {
            ++end;
        }
        // Meshes trade only the places meshes already hold, so everything else keeps its position.
        // With mesh A at depth -5, a sprite, then mesh C at depth -9, the order becomes C, sprite,
        // A.
        std::vector<std::size_t> slots, meshes;
        for (std::size_t i = begin; i < end; ++i) {
            if (commands_[order[i]].isMesh) {
                slots.push_back(i);
                meshes.push_back(order[i]);
            }
        }
        std::stable_sort(meshes.begin(), meshes.end(), [this](std::size_t a, std::size_t b) {
            return commands_[a].depth < commands_[b].depth;
        });
        for (std::size_t k = 0; k < slots.size(); ++k) order[slots[k]] = meshes[k];
        begin = end;
    }
    return order;
}

int RenderQueue::submit(RenderBackend& backend, const PixelRect* part) {
    // No part means that everything is drawn, unlike an empty list of parts, which draws nothing.
    if (!part) return submitReaching(backend, std::nullopt);
    return submitReaching(backend, std::span<const PixelRect>(part, 1));
}

int RenderQueue::submit(RenderBackend& backend, const std::vector<PixelRect>& parts) {
    return submitReaching(backend, std::span<const PixelRect>(parts));
}

int RenderQueue::submitReaching(RenderBackend& backend,
                                std::optional<std::span<const PixelRect>> parts) {
    const auto reaches = [parts](const Command& command) {
        if (!parts) return true;
        return std::any_of(parts->begin(), parts->end(), [&command](const PixelRect& part) {
            // Tests the command's bounds, which include the extra pixel on each side, so one that
            // just grazes a part is drawn as well.
            return !isEmpty(intersection(command.bounds, part));
        });
    };
    int drawn = 0;
    // Starts from the assumption that the backend has no clip set; the reset after the loop leaves
    // it that way for the next submission.
    int activeClip = -1;
    for (std::size_t index : drawingOrder()) {
        const Command& command = commands_[index];
        // What lies wholly outside the parts is on the kept picture already.
        if (command.hidden || !reaches(command)) continue;
        // Neighbouring commands mostly differ little in state, so the clip is sent only when its
        // index changes. Skipped commands do not touch it.
        if (command.clip != activeClip) {
            activeClip = command.clip;
            backend.setClip(activeClip < 0 ? nullptr
                                           : &clips_[static_cast<std::size_t>(activeClip)]);
        }
        backend.drawTriangles(command.texture, command.vertices.data(),
                              static_cast<int>(command.vertices.size()), command.indices.data(),
                              static_cast<int>(command.indices.size()), command.blend);
        ++drawn;
    }
    if (activeClip >= 0) backend.setClip(nullptr);
    // Counts the drawTriangles calls made, not the commands held.
    return drawn;
}

}  // namespace engine
