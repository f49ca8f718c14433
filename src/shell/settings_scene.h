#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/pref_data.h"
#include "model/user_info.h"
#include "shell/settings_preview.h"
#include "widgets/tarn_base_layer.h"

class Checker3D;
class Dice3D;

namespace engine {
class Scene;
class Sprite;
class TextField;
}  // namespace engine

// The player's name and avatar, the dice, checker and board skins among the
// owned ones, the speed, the direction of play, effects and music, with a
// board preview that follows every choice. Leaving saves everything.
class SettingsScene : public TarnBaseLayer {
  public:
    static constexpr int kBackTag = 11;
    // Action tag of the preview checkers' moves.
    static constexpr int kTileMoveTag = 1234;
    static constexpr float kTileMoveDuration = 0.4f;

    static engine::Scene* createScene();
    static SettingsScene* create();
    bool init() override;

    void drawTiles();
    void placeTiles();
    void drawDice();
    // Writes the preferences and the player record and returns to the menu.
    void saveAndExit();

    // The working choices, as indexes into the owned lists.
    int getDieIndex() const { return die; }
    int getCheckerIndex() const { return checker; }
    int getBoardIndex() const { return board; }
    int getAvatarIndex() const { return avatar; }
    int getSpeed() const { return speed; }
    bool getDirection() const { return direction; }
    const std::string& getEditedName() const { return editedName; }
    const std::vector<Checker3D*>& getPlayerCheckers() const { return playerCheckers; }
    const std::vector<Checker3D*>& getRivalCheckers() const { return rivalCheckers; }

  protected:
    SettingsScene() = default;
    ~SettingsScene() override;

  private:
    void drawBackground();
    void drawBoard();
    void drawDiceBar();
    void drawCheckerBar();
    void drawBoardBar();
    void drawRadios();
    void drawSwitches();
    void drawAvatarBar();
    void drawNameField();
    void retextureTiles();
    void placeBar(engine::Node* bar, float fx, float fy);
    engine::Node* placeControl(engine::Node* control, const engine::Vec2& anchor, float fx,
                               float fy);

    model::pref_data preferences;
    model::user_info player;
    std::vector<int> diceIds, checkerIds, boardIds, avatarIds;

    int board = 0;
    bool soundOn = true;
    bool musicOn = true;
    bool direction = true;
    int speed = 1;
    int checker = 0;
    int die = 0;
    int avatar = 0;
    std::string editedName;
    bool leaving = false;

    engine::Sprite* boardPicture = nullptr;
    engine::Node* avatarBar = nullptr;
    engine::TextField* nameField = nullptr;
    std::vector<Checker3D*> playerCheckers;
    std::vector<Checker3D*> rivalCheckers;
    Dice3D* dice1 = nullptr;
    Dice3D* dice2 = nullptr;
};
