// The table as the player sees it: background and board, the dice and the
// cube, the table buttons, the player bars, the score and bet bars, and the
// options panel (the places and the checkers are game_scene_places.cpp).

#include <string>

#include "match/game_scene.h"
#include "match/panels/in_game_options_menu.h"
#include "model/starting_items.h"
#include "pieces/board_sprite.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "table/board_picture.h"
#include "widgets/constants.h"
#include "widgets/fit.h"
#include "widgets/info_bar/bet_bar.h"
#include "widgets/info_bar/ig_player_bar.h"
#include "widgets/info_bar/score_bar.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

// The pip count of backgammon's starting position: 2 checkers on 24, 5 on 13, 3 on 8 and 5 on 6
// give 48 + 65 + 24 + 30 = 167.
constexpr int kStartingPips = 167;
// A die's width as a share of the board picture's own, unscaled width. The table buttons are sized
// from it too, so a change here resizes both.
constexpr float kDieShareOfBoard = 0.07f;
// Above every checker (1), die (2) and checker highlight (10).
constexpr float kOptionsPanelGlobalZ = 20;

}  // namespace

// The order matters: the board comes first, because everything else is measured from it, and
// drawCheckers fills the pointAnchors that placePoints and later touches and hints read. Returns
// false when the board, one of the five dice or any checker could not be made; a missing
// background, shadow, bar or hint panel does not fail the table.
bool GameScene::buildTable() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float contentHeight = contentRect.size.height;

    if (engine::Sprite* background = engine::Sprite::create("bgs/bg_game.png")) {
        background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, visible));
        ui_utils::scale_to_cover(background, visible);
        addChild(background);
    }
    if (engine::Sprite* shadow = engine::Sprite::create("boards/tavla_golge_oyunici.png")) {
        ui_utils::place(shadow, ui_utils::kAnchorMiddleRight, 1.0f, 0.5f, visible);
        ui_utils::scale_to_height(shadow, contentHeight);
        addChild(shadow);
    }
    boardSprite = pieces::board_sprite(prefs.board);
    if (!boardSprite) return false;
    boardSprite->setName("board");
    ui_utils::place(boardSprite, ui_utils::kAnchorMiddleRight, 1.0f, 0.5f, visible);
    ui_utils::scale_to_height(boardSprite, 0.9f * contentHeight);
    addChild(boardSprite);
    // Taken only after the board is placed and scaled, since the box reflects both. Checkers,
    // highlights and drop areas are all computed from this rectangle.
    boardRect = boardSprite->getBoundingBox();

    drawCheckers();
    placeCheckers();
    placePoints();
    placeDice();
    // placeDice empties the list when a die cannot be made, so this check also guards the use of
    // diceNodes[4] below.
    if (diceNodes.size() != 5) return false;
    placeButtons();
    placePlayers();
    diceNodes[4]->setVisible(match.doublingAllowed);
    // From here on a stack change the table reports lays out that one place again, and its
    // checkers glide to their new spots.
    table.on_stack_changed = [this](table::board_container::stack& stack, unsigned place) {
        drawPointLayout(stack, static_cast<int>(place));
    };
    addScoreAndBetBars();
    addMatchLength();
    addHintPanel();
    // drawCheckers skips a checker it cannot create, so a short list is the only sign of that
    // failure.
    return userCheckers.size() == table::board_container::kCheckersPerSide &&
           rivalCheckers.size() == table::board_container::kCheckersPerSide;
}

// Builds five nodes whose index is their meaning: 0 and 1 stand at 0.63 and 0.73 of the board's
// width, 2 and 3 at 0.27 and 0.17, and 4 is the doubling cube. The list ends up holding all five
// or none.
void GameScene::placeDice() {
    const float boardWidth = boardSprite->getContentSize().width;
    const std::string dieTexture = Dice3D::textureFile(diceSkin);
    const float xs[4] = {0.63f, 0.73f, 0.27f, 0.17f};
    diceNodes.clear();
    for (int i = 0; i < 5; ++i) {
        const bool cube = i == 4;
        const std::string texture = cube ? Dice3D::kCubeTextureFile : dieTexture;
        Dice3D* die = Dice3D::create(Dice3D::kMeshFile, texture);
        // A skin that fails to load falls back to the starting die's texture. If that fails as
        // well the list is emptied, and buildTable gives up.
        if (!die) die = Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(model::kStartingDie));
        if (!die) {
            diceNodes.clear();
            return;
        }
        // The die is a child of the board, so it is sized in the board's unscaled units and
        // shrinks or grows with it. The cube comes to 0.9 * 0.07 = 0.063 of the width.
        ui_utils::scale_to_width(die, (cube ? 0.9f : 1.0f) * kDieShareOfBoard * boardWidth);
        die->setGlobalZOrder(2);
        boardSprite->addChild(die);
        if (cube) {
            die->setName("dice5");
        } else {
            die->setPosition3D(ui_utils::to_vec3(boardFraction(xs[i], 0.5f), 10));
            // Both pairs are preset to the same roll: nodes 0 and 2 show dice[0], nodes 1 and 3
            // show dice[1]. They stay hidden for now.
            const int shown = match.dice[static_cast<std::size_t>(i % 2)];
            die->toFace(shown);
            die->setVisible(false);
        }
        diceNodes.push_back(die);
    }
    // The cube has an owner only when lastDoubledPlayer names one of the two sides; with any other
    // value it is centred. A restored match thus shows the cube where it belongs.
    if (match.lastDoubledPlayer == match_rules::kUserDoubled ||
        match.lastDoubledPlayer == match_rules::kRivalDoubled) {
        diceNodes[4]->setPosition3D(cubePosition(true));
        moveCubeToOwner(0.3f);
    } else {
        centreCube();
    }
}

// Makes a button as high, or as wide, as a die is wide, on the board's middle line. Without its
// picture it becomes a bare button, because placeButtons uses the result unchecked. An empty
// titleKey gives no label, and titleX is then ignored.
engine::Button* GameScene::makeTableButton(const std::string& picture, const std::string& titleKey,
                                           float titleX, bool scaleByHeight, float x) {
    engine::Button* button = ui_utils::create_picture_button(picture);
    if (!button) button = engine::Button::create();
    const float size = kDieShareOfBoard * boardSprite->getContentSize().width;
    if (scaleByHeight) {
        ui_utils::scale_to_height(button, size);
    } else {
        ui_utils::scale_to_width(button, size);
    }
    button->setPosition(boardFraction(x, 0.5f));
    if (!titleKey.empty()) {
        engine::Label* title = ui_utils::create_label(Localization::localize(titleKey), 40);
        const engine::Size area = button->getContentSize();
        // The title is a child of the button, so its height and position are in the button's
        // unscaled units and follow the button's scale.
        ui_utils::scale_to_height(title, 0.5f * area.height);
        title->setPosition(ui_utils::get_proportional_position(titleX, 0.5f, area));
        button->addChild(title);
    }
    // Hidden and disabled are separate states here: code that offers the button has to lift both.
    button->setVisible(false);
    button->setEnabled(false);
    boardSprite->addChild(button);
    return button;
}

// The roll and reroll buttons share the spot at 0.22, midway between the left dice at 0.17 and
// 0.27, so showing both at once would lay one over the other. Double stands at 0.68, midway
// between the right dice. Confirm and undo stand on the very spots of the left dice.
void GameScene::placeButtons() {
    rollButton = makeTableButton("button_roll.png", "ROLL", 0.5f, true, 0.22f);
    rerollButton = makeTableButton("button_watchandroll.png", "REROLL", 0.37f, true, 0.22f);
    doubleButton = makeTableButton("button_roll.png", "DOUBLE", 0.5f, true, 0.68f);
    doubleButton->setTag(TAG_DOUBLE);
    confirmButton = makeTableButton("button_onay.png", "", 0, false, 0.17f);
    undoButton = makeTableButton("button_tekrar.png", "", 0, false, 0.27f);
}

void GameScene::placePlayers() {
    const engine::Size layer = getContentSize();
    const float boardWidth = boardRect.size.width;
    const float barHeight = 0.3f * boardRect.size.height;
    // The board is flush with the right edge, so this is the centre of the strip left of it: a
    // layer 1000 wide with a board of 700 gives x = 150.
    const float x = (layer.width - boardWidth) / 2;
    userBar = info_bar::IGPlayerBar::create(Localization::playerName(userInfo.name),
                                            userInfo.avatar_name(), stats.get_badge_level(),
                                            userInfo.level, kStartingPips, true, true);
    rivalBar = info_bar::IGPlayerBar::create(match.rivalProfile.name, match.rivalProfile.avatar,
                                             match.rivalProfile.badge, match.rivalProfile.level,
                                             kStartingPips, false, false);
    const std::pair<info_bar::IGPlayerBar*, float> bars[] = {{userBar, 0.28f}, {rivalBar, 0.72f}};
    for (const auto& [bar, fy] : bars) {
        if (!bar) continue;
        bar->setAnchorPoint(ui_utils::kAnchorCenter);
        bar->setPosition(engine::Vec2(x, fy * layer.height));
        ui_utils::scale_to_height(bar, barHeight);
        addChild(bar);
    }
    // Comes after both bars exist. They were built with the starting count of 167, which a
    // restored position need not have.
    updatePoints();
}

void GameScene::addScoreAndBetBars() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float contentHeight = contentRect.size.height;
    // The score bar is given its size at creation, filling the strip left of the board, whereas
    // the bet bar below is scaled afterwards.
    if (auto* score = info_bar::ScoreBar::create(
            match.overallScore1, match.overallScore2, match.settings.finish_point,
            engine::Size(visible.width - boardRect.size.width, 0.14f * contentHeight))) {
        // updateScoreBar finds the bar by this name and does nothing if the name is not found, so
        // the two must change together.
        score->setName("scoreBar");
        ui_utils::place(score, ui_utils::kAnchorMiddleLeft, 0, 0.5f, visible);
        addChild(score);
    }
    if (auto* bet = info_bar::BetBar::create(match.settings.bet)) {
        ui_utils::place(bet, ui_utils::kAnchorTopLeft, 0, 1, visible);
        // The match length label stands just under this bar and relies on the same 0.1 share, kept
        // as kBetBarHeight in game_scene_messages.cpp.
        ui_utils::scale_to_height(bet, 0.1f * contentHeight);
        addChild(bet);
    }
}

void GameScene::addOptionsPanel() {
    InGameOptionsMenu* panel = InGameOptionsMenu::create(prefs.sound_on, prefs.music_on);
    if (!panel) return;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    panel->setName("inGameOptionsMenu");
    ui_utils::place(panel, ui_utils::kAnchorMiddleLeft, 0, 0.5f, visible);
    ui_utils::scale_to_height(panel, 0.5f * contentRect.size.height);
    panel->callback = onButton;
    addChild(panel);
    // Above the checkers, their highlights and the dice, in drawing and so in
    // hearing touches: a touch outside the open panel only closes it.
    panel->setGlobalZOrder(kOptionsPanelGlobalZ);
    // The panel is anchored at its left middle, so moving x from 0 to minus its width puts it just
    // past the left edge: 300 wide, it ends at -300. The width is read after scaling, or the panel
    // would stop short or go too far.
    const engine::Vec2 closed(-panel->getBoundingBox().size.width, panel->getPositionY());
    engine::Action* slide = panel->runAction(engine::MoveTo::create(0.3f, closed));
    // The tag lets the slide be found and stopped by kMoveActionTag, as drawPointLayout does with
    // a checker's glide.
    slide->setTag(kMoveActionTag);
}
