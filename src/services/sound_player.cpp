/*
 * Plays effects and the one music track through the engine, with volumes governed by two switches
 * kept in the single instance. A switch that is off gives volume zero instead of stopping
 * playback, so switching music back on needs only a new volume. Starting or ending a match merely
 * changes the music volume; the track itself is started by startMenuMusic.
 */
#include "services/sound_player.h"

#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "platform/engine/audio_engine.h"
#include "platform/services/log.h"

SoundPlayer& SoundPlayer::getInstance() {
    static SoundPlayer instance;
    return instance;
}

SoundPlayer::SoundPlayer() {
    readPreferences();
}

void SoundPlayer::readPreferences() {
    const model::pref_data preferences;
    soundOn = preferences.sound_on;
    musicOn = preferences.music_on;
}

void SoundPlayer::preloadSounds() {
    for (const char* file : kSoundFiles) engine::AudioEngine::preloadEffect(file);
    getInstance();
    engine::AudioEngine::preloadBackgroundMusic(kMusicFile);
}

void SoundPlayer::playSoundEffect(SoundNames sound, float pan, bool loop, float gain) {
    // A negative value becomes a huge unsigned index, so the single bound check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(sound);
    if (index >= kSoundFiles.size()) {
        engine::log("no sound effect %d", static_cast<int>(sound));
        return;
    }
    engine::AudioEngine::playEffect(kSoundFiles[index], loop, 1.0f, pan,
                                    getInstance().soundOn ? gain : 0.0f);
}

void SoundPlayer::setMusicVolume(float volumeWhenOn) {
    engine::AudioEngine::setBackgroundMusicVolume(getInstance().musicOn ? volumeWhenOn : 0.0f);
}

void SoundPlayer::startMenuMusic() {
    engine::AudioEngine::playBackgroundMusic(kMusicFile, true);
    setMusicVolume(kMenuMusicVolume);
}

void SoundPlayer::startGameMusic() {
    setMusicVolume(kGameMusicVolume);
}

void SoundPlayer::stopGameMusic() {
    setMusicVolume(kMenuMusicVolume);
}

void SoundPlayer::soundOptionChanged() {
    auto& player = getInstance();
    // The switches are refreshed first because both volumes below are worked out from them.
    player.readPreferences();
    const bool inMatch = model::saved_game_data().active;
    setMusicVolume(inMatch ? kGameMusicVolume : kMenuMusicVolume);
    engine::AudioEngine::setEffectsVolume(player.soundOn ? kEffectsVolume : 0.0f);
}
