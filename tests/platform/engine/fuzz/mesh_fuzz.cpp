// Meshes come from the asset tree, which a damaged install or a modified
// package can fill with anything: the reader must hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::MeshCache::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
