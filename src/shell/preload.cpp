/*
 * Lists the start-up loading as three closures that do nothing until called; preload() builds the
 * same list and runs it through in order without a pause.
 */
#include "shell/preload.h"

#include "model/convert.h"
#include "platform/engine/sprite_frame_cache.h"
#include "services/sound_player.h"

namespace preload {

std::vector<std::function<void()>> steps() {
    return {
        [] { engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kMainMenuSheet); },
        [] { convert::set_notifications(); },
        [] {
            SoundPlayer::getInstance();
            SoundPlayer::preloadSounds();
        },
    };
}

void preload() {
    for (const auto& step : steps()) step();
}

}  // namespace preload
