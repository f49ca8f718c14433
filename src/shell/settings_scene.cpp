/*
 * Builds the settings screen around a preview board and writes the choices back on leaving. init()
 * turns the stored ids into positions in the owned lists, and the draw methods build the controls
 * from those positions. A control's handler updates the matching member and, for board, checkers,
 * dice and direction, the preview as well. The sound, music and hint switches save at once; the
 * other choices reach storage in saveAndExit(), which turns positions back into ids. The order in
 * init() matters: tiles and dice hang on the picture drawBoard() makes, and the name field's
 * backdrop is measured from the avatar bar.
 */
#include "shell/settings_scene.h"

#include <algorithm>

#include "model/starting_items.h"
#include "model/stat_data.h"
#include "model/user_assets.h"
#include "navigation/scene_factory.h"
#include "pieces/bgp_preview.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_field.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "services/localization.h"
#include "services/sound_player.h"
#include "shell/owned_choice.h"
#include "table/board_picture.h"
#include "widgets/fit.h"
#include "widgets/info_bar/avatar.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/screen_scene.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/selection_bar.h"
#include "widgets/selection/switch_button.h"
#include "widgets/shared_sheets.h"
#include "widgets/ui_utils.h"

namespace {

constexpr const char* kSettingsSheet = "settings.plist";
constexpr const char* kItemFrame = "ayarlar_item_bg.png";
constexpr float kCameraHeight = 100;
constexpr float kBarHeight = 0.22f;
constexpr int kDefaultAvatar = 0;
// The highest speed index; drawRadios() has one picture for each of 0, 1 and 2.
constexpr int kMaxSpeed = 2;

int random_face() {
    return engine::random(1, 6);
}

}  // namespace

engine::Scene* SettingsScene::createScene() {
    // The sheets are loaded before create(), because init() already makes sprites by their frame
    // names.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(kSettingsSheet);
    frames.addSpriteFramesWithFile(sheets::kGameItems);
    SettingsScene* screen = create();
    if (!screen) return nullptr;
    screen->setName("settingsScene");
    return screen_kit::scene_with_screen(screen, kCameraHeight, true);
}

SettingsScene* SettingsScene::create() {
    auto* created = new (std::nothrow) SettingsScene();
    return engine::handOver(created, created && created->init());
}

// Unloads the two sheets that createScene() loaded, once the screen that draws from them goes
// away.
SettingsScene::~SettingsScene() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.removeSpriteFramesFromFile(kSettingsSheet);
    frames.removeSpriteFramesFromFile(sheets::kGameItems);
}

bool SettingsScene::init() {
    if (!TarnBaseLayer::init()) return false;
    setColor({237, 237, 151});
    setOpacity(255);
    screen_kit::add_back_key(this, [this] { saveAndExit(); });

    const model::user_assets owned;
    // The lists stay in members because the handlers deliver positions, which mean something only
    // together with the list they were built from.
    diceIds = owned_choice::offered(owned.dice_ids, model::kStartingDie);
    checkerIds = owned_choice::offered(owned.checker_ids, model::kStartingChecker);
    boardIds = owned_choice::offered(owned.board_ids, model::kStartingBoard);
    avatarIds = owned_choice::offered(owned.avatar_ids, kDefaultAvatar);
    soundOn = preferences.sound_on;
    musicOn = preferences.music_on;
    direction = preferences.direction_lr;
    // The value is used directly as the radio's index, so a stored speed outside 0 to 2 is brought
    // into range first.
    speed = std::clamp(preferences.speed, 0, kMaxSpeed);
    // With owned ids 3, 5 and 8, a stored 5 becomes position 1, while a stored 9 is not found and
    // becomes position 0.
    die = owned_choice::index_of(diceIds, preferences.die);
    checker = owned_choice::index_of(checkerIds, preferences.checker);
    board = owned_choice::index_of(boardIds, preferences.board);
    avatar = owned_choice::index_of(avatarIds, player.avatar);
    // Starts as the stored name, so leaving without opening the name field writes the same name
    // back.
    editedName = player.name;

    drawBackground();
    drawBoard();
    drawDiceBar();
    drawCheckerBar();
    drawBoardBar();
    drawRadios();
    drawSwitches();
    drawAvatarBar();
    drawNameField();
    if (auto* back =
            screen_kit::add_back_button(this, [this](engine::Button*) { saveAndExit(); })) {
        back->setTag(kBackTag);
    }
    // These come after the bars and need boardPicture, which is their parent and the measure for
    // their size and position.
    drawTiles();
    drawDice();
    return true;
}

// Places a control by fractions of the screen and adds it to the screen. Callers scale it
// afterwards.
engine::Node* SettingsScene::placeControl(engine::Node* control, const engine::Vec2& anchor,
                                          float fx, float fy) {
    ui_utils::place(control, anchor, fx, fy, getContentSize());
    addChild(control);
    return control;
}

// A selection bar is 0.22 of the screen high, and narrower where that would
// push its arrows off a tall screen's edge.
void SettingsScene::placeBar(engine::Node* bar, float fx, float fy) {
    placeControl(bar, ui_utils::kAnchorCenter, fx, fy);
    const engine::Size size = getContentSize();
    ui_utils::scale_to_height(bar, kBarHeight * size.height);
    // The widest bar centred at fx that still fits: at 0.88 the nearer edge is 0.12 away, which
    // leaves 0.24 of the screen's width.
    const float room = 2 * std::min(fx, 1 - fx) * size.width;
    if (ui_utils::scaled_size(bar).width > room) ui_utils::scale_to_width(bar, room);
}

void SettingsScene::drawBackground() {
    const engine::Size size = getContentSize();
    auto* background = engine::Sprite::create("settings/ayarlar_bg.png");
    background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    ui_utils::scale_to_cover(background, size);
    addChild(background);
    auto* light = engine::Sprite::create("settings/tavla_isik.png");
    placeControl(light, ui_utils::kAnchorMiddleTop, 0.5f, 1.0f);
    ui_utils::scale_to_width(light, 0.75f * size.width);

    auto* title = ui_utils::create_label(Localization::localize("SETTINGS"), 70);
    title->enableShadow(engine::Color4B{0, 0, 0, 100}, engine::Size(0, -5), 5);
    ui_utils::place(title, ui_utils::kAnchorMiddleBottom, 0.5f, 0.87f, size);
    // The size is a share of the content rectangle's height, while the position above is a share
    // of the whole screen.
    ui_utils::scale_to_height(title, 0.12f * contentRect.size.height);
    addChild(title, 1);
}

void SettingsScene::drawBoard() {
    const engine::Size size = getContentSize();
    boardPicture =
        engine::Sprite::create(table::picture::board_file(owned_choice::id_at(boardIds, board)));
    boardPicture->setName("board");
    placeControl(boardPicture, ui_utils::kAnchorMiddleTop, 0.5f, 0.78f);
    const engine::Size own = boardPicture->getContentSize();
    // Guards the divisions below against a picture without a size.
    if (own.width > 0 && own.height > 0) {
        boardPicture->setScale(
            std::min(0.4875f * size.width / own.width, 0.511f * size.height / own.height));
    }
    auto* shadow = engine::Sprite::create("settings/tavla_golge.png");
    // Measured in the picture's unscaled size, since the shadow is its child and takes on its
    // scale.
    ui_utils::place(shadow, ui_utils::kAnchorCenter, 0.5f, 0, own);
    ui_utils::scale_to_width(shadow, 1.09f * own.width);
    boardPicture->addChild(shadow, -1);
}

void SettingsScene::drawDiceBar() {
    std::vector<Dice3D*> dice;
    for (const int id : diceIds) {
        auto* shown = Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(id));
        if (!shown) continue;
        shown->setGlobalZOrder(1);
        shown->animateToFace(random_face(), nullptr);
        dice.push_back(shown);
    }
    auto* bar = info_bar::SelectionBar<Dice3D>::create(kItemFrame, Localization::localize("DICE"),
                                                       die, dice, 0.6f, false);
    bar->onChange = [this](info_bar::SelectionBar<Dice3D>* changed, int index) {
        screen_kit::play_click();
        // The position is stored first because drawDice() reads it to find the texture. The
        // preview dice and the chosen die in the bar then each roll to a new face.
        die = index;
        drawDice();
        changed->getItems()[static_cast<std::size_t>(index)]->animateToFace(random_face(), nullptr);
    };
    placeBar(bar, 0.88f, 0.7f);
}

void SettingsScene::drawCheckerBar() {
    std::vector<info_bar::BGPPreview*> previews;
    for (const int id : checkerIds) {
        if (auto* preview = info_bar::BGPPreview::create(id)) previews.push_back(preview);
    }
    auto* bar = info_bar::SelectionBar<info_bar::BGPPreview>::create(
        kItemFrame, Localization::localize("CHECKER"), checker, previews, 1.0f, true);
    bar->onChange = [this](info_bar::SelectionBar<info_bar::BGPPreview>* changed, int index) {
        screen_kit::play_click();
        // Stored before retextureTiles(), which looks the skin up through this position.
        checker = index;
        changed->getItems()[static_cast<std::size_t>(index)]->animate();
        retextureTiles();
    };
    placeBar(bar, 0.88f, 0.42f);
}

void SettingsScene::drawBoardBar() {
    std::vector<engine::Sprite*> boards;
    for (const int id : boardIds) {
        boards.push_back(engine::Sprite::createWithSpriteFrameName("tahta/tahta_market" +
                                                                   std::to_string(id) + ".png"));
    }
    auto* bar = info_bar::SelectionBar<engine::Sprite>::create(
        kItemFrame, Localization::localize("BOARD"), board, boards, 1.0f, true);
    bar->onChange = [this](info_bar::SelectionBar<engine::Sprite>*, int index) {
        screen_kit::play_click();
        board = index;
        // Changing the texture keeps the node, and with it the checkers, dice and shadow that are
        // its children.
        boardPicture->setTexture(table::picture::board_file(owned_choice::id_at(boardIds, board)));
    };
    placeBar(bar, 0.88f, 0.14f);
}

void SettingsScene::drawRadios() {
    // Taken from the screen's width, not its height, so the radios keep their proportion to the
    // width on tall screens.
    const float height = 0.1f * getContentSize().width;
    std::vector<engine::Sprite*> speeds;
    for (const char* frame : {"button_1x.png", "button_2x.png", "button_3x.png"}) {
        speeds.push_back(engine::Sprite::createWithSpriteFrameName(frame));
    }
    auto* speedRadio =
        info_bar::RadioButton::create(Localization::localize("SPEED"), speed, speeds);
    speedRadio->onChange = [this](info_bar::RadioButton*, int index) {
        screen_kit::play_click();
        // Kept in the member until saveAndExit() stores it; the preview does not depend on the
        // speed.
        speed = index;
    };
    placeControl(speedRadio, ui_utils::kAnchorBottomLeft, 0.5f, 0.04f);
    ui_utils::scale_to_height(speedRadio, height);

    std::vector<engine::Sprite*> directions;
    for (const char* frame : {"button_akis_yonu.png", "button_akis_yonu2.png"}) {
        directions.push_back(engine::Sprite::createWithSpriteFrameName(frame));
    }
    auto* directionRadio = info_bar::RadioButton::create(Localization::localize("DIRECTION"),
                                                         direction ? 1 : 0, directions);
    directionRadio->onChange = [this](info_bar::RadioButton*, int index) {
        screen_kit::play_click();
        // The second picture stands for left to right, matching the starting index above.
        // placeTiles() reads the new value and sends the checkers to their other points.
        direction = index == 1;
        placeTiles();
    };
    placeControl(directionRadio, ui_utils::kAnchorBottomRight, 0.44f, 0.04f);
    ui_utils::scale_to_height(directionRadio, height);
}

void SettingsScene::drawSwitches() {
    const std::string on = Localization::localize("ON");
    const std::string off = Localization::localize("OFF");
    // Three switches under the name field: sound, music and hints.
    const float height = 0.068f * getContentSize().width;
    auto* sound = info_bar::SwitchButton::create(Localization::localize("SOUND"), soundOn, on, off);
    sound->onChange = [this](info_bar::SwitchButton*, bool state) {
        screen_kit::play_click();
        // The member has to follow the switch too: saveAndExit() writes it over the preference,
        // and an old value there would undo the change.
        soundOn = state;
        preferences.sound_on = state;
        preferences.save();
        // Called after the save, so the new setting is already stored when the sound player is
        // told of the change.
        SoundPlayer::soundOptionChanged();
    };
    placeControl(sound, ui_utils::kAnchorCenter, 0.12f, 0.12f);
    ui_utils::scale_to_height(sound, height);

    auto* music = info_bar::SwitchButton::create(Localization::localize("MUSIC"), musicOn, on, off);
    music->onChange = [this](info_bar::SwitchButton*, bool state) {
        screen_kit::play_click();
        musicOn = state;
        preferences.music_on = state;
        preferences.save();
        SoundPlayer::soundOptionChanged();
    };
    placeControl(music, ui_utils::kAnchorCenter, 0.12f, 0.27f);
    ui_utils::scale_to_height(music, height);

    auto* hints = info_bar::SwitchButton::create(Localization::localize("HINTS_SETTING"),
                                                 !preferences.hints_off, on, off);
    hints->onChange = [this](info_bar::SwitchButton*, bool state) {
        screen_kit::play_click();
        // The preference is stored the other way round: switching hints on writes false. It has no
        // member copy, so saveAndExit() leaves the value as set here.
        preferences.hints_off = !state;
        preferences.save();
    };
    placeControl(hints, ui_utils::kAnchorCenter, 0.12f, 0.42f);
    ui_utils::scale_to_height(hints, height);
}

void SettingsScene::drawAvatarBar() {
    const int badge = model::stat_data().get_badge_level();
    std::vector<info_bar::Avatar*> avatars;
    for (const int id : avatarIds) {
        auto* shown =
            info_bar::Avatar::create("avatars/" + std::to_string(id + 1) + ".png", 1, badge, true);
        if (!shown) continue;
        shown->closeLevelBadge();
        avatars.push_back(shown);
    }
    auto* bar = info_bar::SelectionBar<info_bar::Avatar>::create(
        kItemFrame, Localization::localize("PLAYER"), avatar, avatars, 1.2f, true);
    bar->onChange = [this](info_bar::SelectionBar<info_bar::Avatar>*, int index) {
        screen_kit::play_click();
        avatar = index;
    };
    placeBar(bar, 0.12f, 0.7f);
    // Kept for drawNameField(), which takes the backdrop's width and left edge from this bar.
    avatarBar = bar;
}

// The field starts with the current name (also its placeholder): closing the
// keyboard without typing keeps the name, and only a field the player
// emptied gives the default name.
void SettingsScene::drawNameField() {
    const engine::Size size = getContentSize();
    nameField = engine::TextField::create(Localization::playerName(player.name),
                                          ui_utils::getRegularFontFile(), 20);
    nameField->setCursorEnabled(true);
    nameField->setCursorChar("|");
    nameField->setMaxLengthEnabled(true);
    nameField->setMaxLength(owned_choice::kNameLength);
    nameField->setTouchSize(engine::Size(0.2f * size.width, 0.05f * size.height));
    nameField->setTouchAreaEnabled(true);
    // Shows the name as playerName() returns it, while editedName still holds the stored form
    // until the keyboard closes.
    nameField->setString(Localization::playerName(player.name));
    nameField->addEventListener(
        [this](engine::TextField* field, engine::TextField::EventType type) {
            // Typing changes nothing outside the field; the name is taken over when the keyboard
            // detaches, which saveAndExit() also brings about.
            if (type != engine::TextField::EventType::DETACH_WITH_IME) return;
            editedName =
                owned_choice::edited_name(field->getString(), Localization::localize("PLAYER"));
            engine::log("name changed to %s", editedName.c_str());
        });
    ui_utils::place(nameField, ui_utils::kAnchorCenter, 0.12f, 0.55f, size);
    addChild(nameField, 1);

    // Read after placeBar() has placed and scaled the bar, so the box has its final measures.
    const engine::Rect bar = avatarBar->getBoundingBox();
    const float fieldHeight = nameField->getContentSize().height;
    auto* backdrop = engine::LayerColor::create(engine::Color4B{60, 60, 60, 190},
                                                0.8f * bar.size.width, 1.8f * fieldHeight);
    // A tenth of the bar's width on the left and a width of 0.8 centre the backdrop under the bar.
    // The field was added at order 1 and is therefore drawn over it.
    backdrop->setPosition(bar.getMinX() + 0.1f * bar.size.width, 0.505f * size.height);
    addChild(backdrop);
}

// Creates both sides' checkers as children of the board picture and remembers them in two lists
// for later moves and texture changes. It appends to the lists, so it is meant to run once, from
// init().
void SettingsScene::drawTiles() {
    const engine::Size size = boardPicture->getContentSize();
    const int skin = owned_choice::id_at(checkerIds, checker);
    for (int side = 0; side < 2; ++side) {
        auto& list = side == 0 ? playerCheckers : rivalCheckers;
        for (int i = 0; i < settings_preview::kCheckersPerSide; ++i) {
            // A skin takes two neighbouring textures: with skin 4 the player's checkers use 4 and
            // the rival's 5. retextureTiles() follows the same rule.
            auto* tile =
                Checker3D::create(Checker3D::kMeshFile, Checker3D::textureFile(skin + side));
            if (!tile) continue;
            tile->setGlobalZOrder(2);
            tile->setAnchorPoint(ui_utils::kAnchorCenter);
            // In the picture's own units, so a checker is as wide as the distance between
            // neighbouring points, whatever the board's scale.
            ui_utils::scale_to_width(tile, settings_preview::kPointStep * size.width);
            tile->animate();
            boardPicture->addChild(tile);
            list.push_back(tile);
        }
    }
    placeTiles();
}

// Sends each checker from wherever it is to its point for the current direction. It serves both
// the first layout and a change of direction.
void SettingsScene::placeTiles() {
    const engine::Size size = boardPicture->getContentSize();
    for (int side = 0; side < 2; ++side) {
        const auto& list = side == 0 ? playerCheckers : rivalCheckers;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const engine::Vec3 target =
                settings_preview::place_of(static_cast<int>(i), side == 0, direction, size);
            // A quick second change of direction can come while a move still runs, and two moves
            // would pull the checker to different places. Stopping by tag leaves actions with
            // other tags running.
            list[i]->stopAllActionsByTag(kTileMoveTag);
            auto* move = engine::MoveTo::create(kTileMoveDuration, target);
            move->setTag(kTileMoveTag);
            list[i]->runAction(move);
        }
    }
}

// Changes the skins in place, so checkers that are still moving carry on to their points.
void SettingsScene::retextureTiles() {
    const int skin = owned_choice::id_at(checkerIds, checker);
    for (Checker3D* tile : playerCheckers) tile->setTexture(Checker3D::textureFile(skin));
    for (Checker3D* tile : rivalCheckers) tile->setTexture(Checker3D::textureFile(skin + 1));
}

void SettingsScene::drawDice() {
    const std::string texture = Dice3D::textureFile(owned_choice::id_at(diceIds, die));
    // The first call, from init(), creates the two dice on the board; later calls, from the dice
    // bar, find them and change their texture. Both ways end in a new roll.
    if (!dice1) {
        const engine::Size size = boardPicture->getContentSize();
        // The centres lie 0.1 of the board's width apart and a die is 0.08 wide, which leaves a
        // gap of 0.02 between them.
        const float xs[] = {0.63f, 0.73f};
        for (int i = 0; i < 2; ++i) {
            auto* shown = Dice3D::create(Dice3D::kMeshFile, texture);
            if (!shown) return;
            shown->setName(i == 0 ? "dice1" : "dice2");
            shown->setGlobalZOrder(2);
            shown->setPosition3D(engine::Vec3(xs[i] * size.width, 0.5f * size.height, 10));
            ui_utils::scale_to_width(shown, 0.08f * size.width);
            boardPicture->addChild(shown);
            (i == 0 ? dice1 : dice2) = shown;
        }
    } else {
        dice1->setTexture(texture);
        dice2->setTexture(texture);
    }
    dice1->animateToFace(random_face(), nullptr);
    dice2->animateToFace(random_face(), nullptr);
}

void SettingsScene::saveAndExit() {
    // The back key and the back arrow both lead here, and a second press during the scene change
    // must not save and replace again.
    if (leaving) return;
    leaving = true;
    // Leaving while the keyboard is still open keeps what was typed.
    if (nameField->isAttached()) nameField->detachWithIME();
    preferences.sound_on = soundOn;
    preferences.music_on = musicOn;
    preferences.direction_lr = direction;
    preferences.speed = speed;
    // Positions become ids again. A stored id the player does not own was shown as the first owned
    // item, so that item's id is saved even if the bar was not touched.
    preferences.die = owned_choice::id_at(diceIds, die);
    preferences.checker = owned_choice::id_at(checkerIds, checker);
    preferences.board = owned_choice::id_at(boardIds, board);
    preferences.save();
    // Read after the keyboard is detached above, since the field's listener is what fills
    // editedName.
    player.name = editedName;
    player.avatar = owned_choice::id_at(avatarIds, avatar);
    player.save();
    screen_kit::play_click();
    // When the scene is not replaced the screen stays up, so the flag is cleared and the player
    // can try to leave again.
    if (!navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU))
        leaving = false;
}
