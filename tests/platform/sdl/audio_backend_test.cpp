/*
 * Plays small generated sound files through the SDL audio backend and checks the pitch functions
 * directly on arrays of samples. The fixture picks SDL's silent driver before it creates the
 * backend, then writes a one-second tone that the effect and music tests share. Nothing is heard
 * or recorded: the tests go by the numbers playEffect returns, by the success of preloading and by
 * whether music counts as playing. The resampler tests need neither a device nor a file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/pitch_resampler.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "support/temp_dir.h"

namespace {

// RIFF numbers are little-endian. Writing them byte by byte gives the same file on any host:
// 22050, or 0x5622, becomes 22 56 00 00.
void put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

// A short 16-bit mono tone as a RIFF WAVE file.
std::string writeTone(const std::string& path, int frames) {
    std::ofstream out(path, std::ios::binary);
    // Each mono frame is one 16-bit sample, so 22050 frames take 44100 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples. For 44100 bytes of data that is 44136.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);      // PCM
    put16(out, 1);      // mono
    put32(out, 22050);  // rate
    put32(out, 44100);  // bytes per second
    put16(out, 2);      // block align
    put16(out, 16);     // bits
    out.write("data", 4);
    put32(out, dataBytes);
    for (int i = 0; i < frames; ++i) {
        // The sample goes through int16_t first, because converting a negative floating-point
        // value straight to an unsigned type is undefined. The peak of 8000 is about a quarter of
        // full scale.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }
    // The stream closes as the function returns, so the caller gets the path of a complete file.
    return path;
}

class AudioBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No sound card on build machines: SDL's silent device stands in.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = engine::sdl::SdlAudioBackend::create();
        ASSERT_TRUE(audio_);
        tone_ = writeTone(dir_.path() + "tone.wav", 22050);
    }

    // Declared before the backend and so destroyed after it: the sound files are still there while
    // the backend shuts down.
    testing_support::TempWritableDir dir_;
    std::unique_ptr<engine::sdl::SdlAudioBackend> audio_;
    std::string tone_;
};

TEST_F(AudioBackendTest, PlaysAndStopsEffectsAtAnyPitchPanAndGain) {
    EXPECT_TRUE(audio_->preloadEffect(tone_));
    const int plain = audio_->playEffect(tone_, false, 1.0f, 0.0f, 1.0f);
    const int looped = audio_->playEffect(tone_, true, 1.5f, -1.0f, 0.5f);
    // Not a number for pitch, and pan and gain far out of range: the sound must still be accepted
    // and get a number of its own.
    const int odd = audio_->playEffect(tone_, false, NAN, 7.0f, -3.0f);
    EXPECT_GE(plain, 0);
    // Numbers rise from one play to the next, so stopping an old one can't hit a newer sound.
    EXPECT_GT(looped, plain);
    EXPECT_GT(odd, looped);
    audio_->setEffectsVolume(0.3f);
    audio_->stopEffect(looped);
    audio_->stopEffect(12345);  // never issued: nothing happens
    audio_->stopAllEffects();
}

TEST_F(AudioBackendTest, UnreadableSoundsDoNotPlay) {
    {
        // The inner block closes the stream, so the bytes are on disk before the backend opens the
        // file.
        std::ofstream out(dir_.path() + "broken.wav", std::ios::binary);
        out << "RIFF....WAVEnot really";
    }
    EXPECT_FALSE(audio_->preloadEffect(dir_.path() + "broken.wav"));
    EXPECT_EQ(audio_->playEffect(dir_.path() + "broken.wav", false, 1.2f, 0, 1), -1);
    EXPECT_EQ(audio_->playEffect(dir_.path() + "absent.ogg", false, 1, 0, 1), -1);
    audio_->playBackgroundMusic(dir_.path() + "absent.mp3", true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(AudioBackendTest, PreloadedMusicPlaysFromWhatWasDecodedAhead) {
    EXPECT_FALSE(audio_->preloadBackgroundMusic(dir_.path() + "absent.mp3"));
    const std::string menu = writeTone(dir_.path() + "menu.wav", 22050);
    ASSERT_TRUE(audio_->preloadBackgroundMusic(menu));
    EXPECT_TRUE(audio_->preloadBackgroundMusic(menu));  // once is enough
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());   // readied, not started
    std::remove(menu.c_str());                          // only the preloaded track can play now
    audio_->playBackgroundMusic(menu, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
}

TEST_F(AudioBackendTest, BackgroundMusicPausesResumesAndStops) {
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic(tone_, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST(PitchResamplerTest, HigherPitchShortensTheSound) {
    // 1000 stereo frames, with every left sample 100 and every right sample -100, so that any
    // mixing of the channels would show.
    std::vector<std::int16_t> stereo(2000);
    for (size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = static_cast<std::int16_t>(i % 2 ? -100 : 100);
    // Sizes count samples of both channels: 2000 at double pitch leave 1000, and at half pitch
    // become 4000.
    EXPECT_EQ(engine::sdl::resample(stereo.data(), stereo.size(), 2, 2.0f).size(), 1000u);
    EXPECT_EQ(engine::sdl::resample(stereo.data(), stereo.size(), 2, 0.5f).size(), 4000u);
    // Channels stay apart.
    const auto low = engine::sdl::resample(stereo.data(), stereo.size(), 2, 0.5f);
    EXPECT_EQ(low[0], 100);
    EXPECT_EQ(low[1], -100);
    // A single sample is only half a stereo frame, so there is nothing whole to resample.
    EXPECT_TRUE(engine::sdl::resample(stereo.data(), 1, 2, 1.0f).empty());
    EXPECT_TRUE(engine::sdl::resample(nullptr, 10, 2, 1.0f).empty());
}

TEST(PitchResamplerTest, PitchesSnapToFewCopies) {
    EXPECT_FLOAT_EQ(engine::sdl::snapPitch(1.0f), 1.0f);
    // 1.03 lies 0.02 from 1.05 but 0.03 from 1.00, so it goes up. The lines below hold the result
    // between 0.5 and 2, and turn not-a-number into the unchanged pitch.
    EXPECT_FLOAT_EQ(engine::sdl::snapPitch(1.03f), 1.05f);
    EXPECT_FLOAT_EQ(engine::sdl::snapPitch(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(engine::sdl::snapPitch(9.0f), 2.0f);
    EXPECT_FLOAT_EQ(engine::sdl::snapPitch(NAN), 1.0f);
}

}  // namespace
