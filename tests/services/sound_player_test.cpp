/*
 * Checks which files, gains and volumes SoundPlayer sends to the audio device. Its calls pass
 * through engine::AudioEngine to a RecordingAudio, which the fixture installs as the backend and
 * which notes what arrives. A test normally begins with choose(), which stores the preferences and
 * the open-match flag and lets SoundPlayer apply them, then makes its calls and compares the
 * notes. The backend belongs to the fixture, so it is detached before the fixture goes away.
 */
#include "services/sound_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "platform/engine/audio_backend.h"
#include "platform/engine/audio_engine.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace {

// The arguments of one playEffect() call, kept in call order so that a test can check them one by
// one.
struct PlayedEffect {
    std::string path;
    bool loop;
    float pitch;
    float pan;
    float gain;
};

class RecordingAudio : public engine::AudioBackend {
  public:
    bool preloadEffect(const std::string& fullPath) override {
        preloaded.push_back(fullPath);
        return true;
    }
    bool preloadBackgroundMusic(const std::string& fullPath) override {
        preloadedMusic.push_back(fullPath);
        return true;
    }
    int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                   float gain) override {
        played.push_back({fullPath, loop, pitch, pan, gain});
        // The number of effects played so far serves as the id, so the ids start at 1 and differ
        // from each other.
        return static_cast<int>(played.size());
    }
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void playBackgroundMusic(const std::string& fullPath, bool loop) override {
        music = fullPath;
        musicLoops = loop;
    }
    void stopBackgroundMusic() override { music.clear(); }
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    // An empty path stands for no music, which is why stopBackgroundMusic() clears it.
    bool isBackgroundMusicPlaying() const override { return !music.empty(); }
    void setBackgroundMusicVolume(float volume) override { musicVolumes.push_back(volume); }

    std::vector<std::string> preloaded;
    std::vector<std::string> preloadedMusic;
    std::vector<PlayedEffect> played;
    std::string music;
    bool musicLoops = false;
    // No test expects a negative volume, so an effects volume that was never set cannot pass for
    // the 0 of muted effects.
    float effectsVolume = -1.0f;
    // Holds each music volume in the order it was set, because the tests compare the whole
    // sequence and not just the last value.
    std::vector<float> musicVolumes;
};

// Sound files exist (empty, the recording backend never decodes them) in
// the search path, and the preferences and the open-match flag are written
// before each case.
class SoundPlayerTest : public ::testing::Test {
  protected:
    testing_support::TempWritableDir dir;
    RecordingAudio audio;

    void SetUp() override {
        // The directory has to come first, since opening an ofstream does not create missing
        // directories.
        std::filesystem::create_directories(dir.path() + "sounds");
        // The unnamed stream creates an empty file and closes it at once.
        for (const char* file : SoundPlayer::kSoundFiles) std::ofstream(dir.path() + file);
        std::ofstream(dir.path() + SoundPlayer::kMusicFile);
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
        engine::AudioEngine::setBackend(&audio);
        // Volumes that arrive while the backend is being attached are dropped, so they do not
        // count as part of a test.
        audio.musicVolumes.clear();
    }
    void TearDown() override {
        // The engine must let go of the backend here, because audio is destroyed together with the
        // fixture.
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance().setSearchPaths({});
    }

    void choose(bool soundOn, bool musicOn, bool inMatch = false) {
        model::pref_data preferences;
        preferences.sound_on = soundOn;
        preferences.music_on = musicOn;
        preferences.save();
        model::saved_game_data flag;
        flag.active = inMatch;
        flag.save();
        // Both records are saved before this call, so the volumes it sets follow the new choice.
        // They are then cleared, and musicVolumes holds only what the test itself causes.
        SoundPlayer::soundOptionChanged();
        audio.musicVolumes.clear();
    }

    std::string full(const char* file) const { return dir.path() + file; }
};

TEST_F(SoundPlayerTest, EveryEffectPlaysItsFileWithTheCallersPanLoopAndGain) {
    choose(true, true);
    // Effect numbers serve as indexes into kSoundFiles, so the two lists must keep the same order
    // and SOUND_CLICK1 must stay the last effect.
    for (int sound = SOUND_MOVE1; sound <= SOUND_CLICK1; ++sound) {
        // Only SOUND_HIT asks for a loop, which shows that the flag is passed on separately for
        // each call.
        SoundPlayer::playSoundEffect(static_cast<SoundNames>(sound), 0.5f, sound == SOUND_HIT,
                                     0.75f);
    }
    // Stops the test when an effect is missing, since the checks below index the list by effect
    // number.
    ASSERT_EQ(audio.played.size(), SoundPlayer::kSoundFiles.size());
    EXPECT_EQ(audio.played[SOUND_HIT].path, full("sounds/hit.mp3"));
    EXPECT_EQ(audio.played[SOUND_CLICK1].path, full("sounds/click1.mp3"));
    EXPECT_EQ(audio.played[SOUND_CLICK2].path, full("sounds/click2.mp3"));
    for (std::size_t i = 0; i < audio.played.size(); ++i) {
        EXPECT_EQ(audio.played[i].path, full(SoundPlayer::kSoundFiles[i]));
        EXPECT_EQ(audio.played[i].loop, i == SOUND_HIT);
        EXPECT_FLOAT_EQ(audio.played[i].pitch, 1.0f);
        EXPECT_FLOAT_EQ(audio.played[i].pan, 0.5f);
        EXPECT_FLOAT_EQ(audio.played[i].gain, 0.75f);
    }
}

TEST_F(SoundPlayerTest, WithEffectsOffAnEffectStillStartsSilently) {
    choose(false, true);
    SoundPlayer::getInstance().playSoundEffect(SOUND_THROW_DICE, 0.5f, false, 1.0f);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].path, full("sounds/throw_dice.mp3"));
    // The caller asked for a gain of 1, but with effects off the call still reaches the backend
    // with a gain of 0.
    EXPECT_FLOAT_EQ(audio.played[0].gain, 0.0f);
}

TEST_F(SoundPlayerTest, AnUnknownEffectIsIgnored) {
    choose(true, true);
    // 11 and -1 lie just outside the effect numbers at either end, and neither may reach the
    // backend.
    SoundPlayer::playSoundEffect(static_cast<SoundNames>(11), 0.5f, false, 1.0f);
    SoundPlayer::playSoundEffect(static_cast<SoundNames>(-1), 0.5f, false, 1.0f);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(SoundPlayerTest, PreloadingTwiceLoadsTheSameElevenEffectsInOrderAndTheMusic) {
    SoundPlayer::preloadSounds();
    SoundPlayer::preloadSounds();
    std::vector<std::string> once;
    for (const char* file : SoundPlayer::kSoundFiles) once.push_back(full(file));
    std::vector<std::string> twice = once;
    // The second preload passes the whole list on again, so the expected result is the list
    // followed by itself.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(audio.preloaded, twice);
    const std::string music = full(SoundPlayer::kMusicFile);
    EXPECT_EQ(audio.preloadedMusic, (std::vector<std::string>{music, music}));
}

TEST_F(SoundPlayerTest, TheMusicDropsDuringAMatchAndStaysSilentWhenOff) {
    struct Case {
        bool musicOn;
        std::vector<float> volumes;
    };
    // The volumes for the menu, the match and the menu again. With music off each step still sets
    // a volume, but it is 0.
    const Case cases[] = {{true, {0.5f, 0.1f, 0.5f}}, {false, {0.0f, 0.0f, 0.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.musicOn);
        choose(true, c.musicOn);
        SoundPlayer::startMenuMusic();
        SoundPlayer::startGameMusic();
        SoundPlayer::stopGameMusic();
        // The file is started and looped even with music off, so it is the volume alone that keeps
        // it silent.
        EXPECT_EQ(audio.music, full(SoundPlayer::kMusicFile));
        EXPECT_TRUE(audio.musicLoops);
        EXPECT_EQ(audio.musicVolumes, c.volumes);
    }
}

TEST_F(SoundPlayerTest, ChangedOptionsSetTheVolumesForWhereThePlayerIs) {
    struct Case {
        bool soundOn, musicOn, inMatch;
        float music, effects;
    };
    // With music on, an open match gives 0.1 and the menu 0.5. Effects are at 0.9 or 0 and do not
    // depend on the match.
    const Case cases[] = {
        {true, true, true, 0.1f, 0.9f},    {true, true, false, 0.5f, 0.9f},
        {false, true, true, 0.1f, 0.0f},   {true, false, true, 0.0f, 0.9f},
        {false, false, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.soundOn) + std::to_string(c.musicOn) +
                     std::to_string(c.inMatch));
        choose(c.soundOn, c.musicOn, c.inMatch);
        // Read from the engine because choose() has just emptied the recorded list of music
        // volumes.
        EXPECT_FLOAT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), c.music);
        EXPECT_FLOAT_EQ(audio.effectsVolume, c.effects);
        EXPECT_EQ(SoundPlayer::isSoundOn(), c.soundOn);
        EXPECT_EQ(SoundPlayer::isMusicOn(), c.musicOn);
    }
}

}  // namespace
