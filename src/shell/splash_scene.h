#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

// The first scene: the animated logo while what the later screens need (the
// main menu's sheet, the sounds, every checker and die skin) is loaded behind
// it, then the open match or the main menu. The logo is drawn first; the
// loading runs one piece a frame after that, so the player sees the splash at
// once and the logo keeps moving.
class SplashScene : public engine::Scene {
  public:
    static constexpr float kHandOffDelay = 2.5f;
    static constexpr const char* kLogoSkeleton = "tarn/skeleton.json";
    static constexpr const char* kLogoAtlas = "tarn/skeleton.atlas.txt";
    // The atlas's page: the one picture the first frame needs.
    static constexpr const char* kLogoPicture = "tarn/skeleton.png";

    // The scene with its camera, the hand-off already timed.
    static engine::Scene* createScene();
    static SplashScene* create();
    bool init() override;

    // Times the hand-off.
    void test();
    // Opens the match when one was left open, otherwise the main menu, which
    // starts from a fresh saved match.
    void goToMenu();

  protected:
    SplashScene() = default;

  private:
    void scheduleWarmUp();
    // One piece of the loading, from the frame after the first drawn one.
    void warmUpStep();
    // What is left, at once: the next screen needs all of it.
    void finishWarmUp();
    // A skin's mesh placed outside the screen, its texture kept cached after
    // the splash, so that no later screen stalls on it.
    void warmUpSkin(engine::Node* mesh);

    std::vector<std::function<void()>> warmUp_;
    std::size_t warmed_ = 0;
    unsigned long firstFrame_ = 0;
};
