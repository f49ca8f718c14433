// Sprite sheets come from the asset tree, which a damaged install or a
// modified package can fill with anything: the parser must hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/sprite_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SpriteSheet sheet;
    std::string error;
    engine::SpriteSheet::parse(std::string(reinterpret_cast<const char*>(data), size), sheet,
                               error);
    return 0;
}
