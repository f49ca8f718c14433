#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

// A face's corner: where it lies (its place in Mesh::corners) and what of
// the picture it shows.
struct MeshVertex {
    int corner = 0;
    Vec3 normal;
    float u = 0, v = 0;  // v = 0 at the top of the picture
};

// Triangles of a Wavefront OBJ file, three vertices per face, counter-
// clockwise seen from outside. Faces share corners: `corners` holds each
// position once, so that a frame transforms each of them once however many
// faces meet there.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<Vec3> corners;
    Vec3 boundsMin;
    Vec3 boundsMax;
};

// Meshes shared by full path, read once.
class MeshCache {
  public:
    static MeshCache& getInstance();
    // Null (with one log line) when the file is missing or not a usable mesh.
    std::shared_ptr<const Mesh> getMesh(const std::string& filename);
    void clear() { meshes_.clear(); }

    // Parses OBJ text; null when it holds no triangle.
    static std::shared_ptr<const Mesh> parse(const std::string& objText, std::string& error);

  private:
    MeshCache() = default;
    std::map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace engine
