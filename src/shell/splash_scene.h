#pragma once

#include "platform/engine/scene.h"

// The first scene: the animated logo while every checker and die skin is
// loaded behind it, then the open match or the main menu.
class SplashScene : public engine::Scene {
  public:
    static constexpr float HAND_OFF_DELAY = 2.5f;
    static constexpr const char* LOGO_SKELETON = "tarn/skeleton.json";
    static constexpr const char* LOGO_ATLAS = "tarn/skeleton.atlas.txt";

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
    // Meshes placed outside the screen so that their textures are loaded
    // while the logo plays, before a screen needs them.
    void warmUpSkins();
};
