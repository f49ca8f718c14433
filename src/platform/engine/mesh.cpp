/*
 * Reads Wavefront OBJ files into triangle lists and keeps each loaded mesh for sharing. getMesh()
 * resolves the name, looks in the map and otherwise hands the file's text to parse(), which has
 * tinyobj split the faces into triangles. parse() then copies the usable triangles, merges shared
 * positions into corners and measures the bounds. Bad faces are skipped one by one, and the mesh
 * is refused only when none remain.
 */
#include "platform/engine/mesh.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <cmath>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

MeshCache& MeshCache::getInstance() {
    static auto* cache = new MeshCache();
    return *cache;
}

std::shared_ptr<const Mesh> MeshCache::getMesh(const std::string& filename) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("mesh %s not found", filename.c_str());
        return nullptr;
    }
    // The key is the resolved path, so different names that lead to the same file share one mesh.
    if (auto found = meshes_.find(fullPath); found != meshes_.end()) return found->second;
    std::string error;
    auto mesh = parse(FileUtils::readWholeFile(fullPath), error);
    if (!mesh) {
        log("mesh %s cannot be used: %s", fullPath.c_str(), error.c_str());
        // A failure is not remembered: the next request reads the file and logs again.
        return nullptr;
    }
    meshes_.emplace(fullPath, mesh);
    return mesh;
}

// On failure returns null and puts the reason in error; no log is written here, which is left to
// the caller.
std::shared_ptr<const Mesh> MeshCache::parse(const std::string& objText, std::string& error) {
    tinyobj::ObjReaderConfig config;
    // The loop below takes indices in threes and relies on this.
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(objText, "", config)) {
        error = reader.Error().empty() ? "not a Wavefront OBJ file" : reader.Error();
        // Line breaks are removed so that the message fits on one log line.
        error.erase(std::remove(error.begin(), error.end(), '\n'), error.end());
        return nullptr;
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const auto positions = attrib.vertices.size() / 3;
    const auto normals = attrib.normals.size() / 3;
    const auto texcoords = attrib.texcoords.size() / 2;

    auto mesh = std::make_shared<Mesh>();
    // The file's position index to its place among the mesh's corners.
    std::vector<int> cornerOf(positions, -1);
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& indices = shape.mesh.indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            MeshVertex face[3];
            Vec3 at[3];
            bool usable = true;
            for (std::size_t k = 0; k < 3 && usable; ++k) {
                const tinyobj::index_t& index = indices[i + k];
                const auto p = static_cast<std::size_t>(index.vertex_index);
                // The cast above turns a negative index into a huge number, but the sign is tested
                // before p is used.
                if (index.vertex_index < 0 || p >= positions) {
                    usable = false;
                    break;
                }
                MeshVertex& v = face[k];
                at[k] = Vec3(attrib.vertices[3 * p], attrib.vertices[3 * p + 1],
                             attrib.vertices[3 * p + 2]);
                // A single NaN or infinite coordinate would spoil the bounds of the whole mesh, so
                // its face is dropped.
                if (!std::isfinite(at[k].x) || !std::isfinite(at[k].y) || !std::isfinite(at[k].z)) {
                    usable = false;
                    break;
                }
                const auto n = static_cast<std::size_t>(index.normal_index);
                // Normals and texture coordinates are optional: a missing or out-of-range index
                // leaves the default values and the face is kept.
                if (index.normal_index >= 0 && n < normals) {
                    v.normal = Vec3(attrib.normals[3 * n], attrib.normals[3 * n + 1],
                                    attrib.normals[3 * n + 2]);
                }
                const auto t = static_cast<std::size_t>(index.texcoord_index);
                if (index.texcoord_index >= 0 && t < texcoords) {
                    // The file counts v from the bottom of the picture; textures
                    // are addressed from the top.
                    v.u = attrib.texcoords[2 * t];
                    // A file value of 0.25, a quarter up from the bottom, becomes 0.75 down from
                    // the top.
                    v.v = 1 - attrib.texcoords[2 * t + 1];
                }
            }
            // Nothing is stored until all three vertices have passed, so a dropped face leaves no
            // stray corners to widen the bounds.
            if (!usable) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto p = static_cast<std::size_t>(indices[i + k].vertex_index);
                // The first use of a position adds it and later uses refer to it. A square split
                // into two triangles gives 6 vertices but only 4 corners.
                if (cornerOf[p] < 0) {
                    cornerOf[p] = static_cast<int>(mesh->corners.size());
                    mesh->corners.push_back(at[k]);
                }
                face[k].corner = cornerOf[p];
                mesh->vertices.push_back(face[k]);
            }
        }
    }
    // Past this check there is at least one corner, which front() below needs.
    if (mesh->vertices.empty()) {
        error = "no triangles";
        return nullptr;
    }
    // The corners are exactly the positions some face uses.
    mesh->boundsMin = mesh->boundsMax = mesh->corners.front();
    // Starting from a real corner instead of zero keeps the origin out of the bounds unless the
    // mesh reaches it.
    for (const Vec3& c : mesh->corners) {
        mesh->boundsMin = Vec3(std::min(mesh->boundsMin.x, c.x), std::min(mesh->boundsMin.y, c.y),
                               std::min(mesh->boundsMin.z, c.z));
        mesh->boundsMax = Vec3(std::max(mesh->boundsMax.x, c.x), std::max(mesh->boundsMax.y, c.y),
                               std::max(mesh->boundsMax.z, c.z));
    }
    return mesh;
}

}  // namespace engine
