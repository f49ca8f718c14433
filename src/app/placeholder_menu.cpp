/*
 * Builds a plain scene by hand, a coloured layer over the whole visible area with one button in
 * its middle, and leaves that scene for a fresh match once the button is pressed.
 */
#include "app/placeholder_menu.h"

#include "match/game_scene.h"
#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "services/sound_player.h"
#include "widgets/fit.h"
#include "widgets/screen_camera.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace app {

engine::Scene* PlaceholderMenu::createScene() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B{22, 74, 52, 255}, visible.width, visible.height);
    scene->addChild(layer);
    // The button may fail to be made; the scene is then still returned, only without it.
    if (engine::Button* play = ui_utils::create_titled_button("button_oyun1.png",
                                                              Localization::localize("PLAY"), 24)) {
        play->setTag(GameScene::TAG_PLAY_AGAIN);
        ui_utils::place(play, ui_utils::ANCHOR_CENTER, 0.5f, 0.5f, visible);
        ui_utils::scale_to_width(play, 0.25f * visible.width);
        play->addTouchEventListener([](engine::Button*, engine::Button::TouchEventType type) {
            // The listener hears the other phases of a touch too, so just the release inside the
            // button starts a match.
            if (type != engine::Button::TouchEventType::ENDED) return;
            SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
            // The defaults are set before createScene, so the new match is built after the reset.
            // If no scene comes back, this menu stays up.
            GameScene::setDefaults();
            if (engine::Scene* match = GameScene::createScene()) {
                engine::Director::getInstance().replaceScene(match);
            }
        });
        layer->addChild(play);
    }
    ui_utils::set_up_screen_camera(scene, 300, false);
    return scene;
}

}  // namespace app
