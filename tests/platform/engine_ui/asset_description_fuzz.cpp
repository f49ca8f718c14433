// Feeds arbitrary bytes to every reader of the engine's effect descriptions:
// none may crash, hang or read out of bounds, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ui/particle_description.h"
#include "platform/engine/ui/particle_simulation.h"
#include "platform/engine/ui/skeleton_atlas.h"
#include "platform/engine/ui/skeleton_data.h"
#include "platform/engine/ui/skeleton_player.h"
#include "platform/engine/ui/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size is passed on, so zero bytes inside the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;

    if (auto description = engine::parseParticleDescription(text, error)) {
        // Values that parse can still upset the simulation, so every accepted description is run
        // for 30 steps, half a second of effect.
        engine::ParticleSimulation simulation(*description);
        for (int i = 0; i < 30; ++i) simulation.advance(1.0f / 60);
    }
    engine::parseSkeletonAtlas(text, error);
    if (auto skeleton = engine::parseSkeletonData(text, error)) {
        // The player shares ownership of the parsed data, and the loop goes through the same
        // object while the player uses it.
        auto shared = std::make_shared<const engine::SkeletonData>(std::move(*skeleton));
        engine::SkeletonPlayer player(shared);
        for (const auto& [name, animation] : shared->animations) {
            player.setAnimation(0, name, true);
            player.advance(0.7f);
            player.partTransforms();
        }
    }
    // Each removal must shorten the text, even when the bytes are not valid UTF-8, or the loop
    // below would not end.
    std::string edited = text;
    engine::utf8::length(edited);
    engine::utf8::prefix(edited, 10);
    while (!edited.empty()) engine::utf8::removeLastCharacter(edited);
    return 0;
}
