#pragma once

#include <functional>

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine

// Controls the menu screens share.
namespace shell {

// Runs `action` when the device's back key is released while the node is in
// the running scene.
void add_back_key(engine::Node* node, std::function<void()> action);

// The back arrow "button_geri.png" in the top-left corner of the screen,
// 0.06 of its width wide; a touch that ends on it runs `action`.
engine::Button* add_back_button(engine::Node* screen, std::function<void()> action);

// One of the two buttons hanging below a popup's body.
struct PopupChoice {
    const char* picture;
    const char* titleKey;
    int tag;
};

// The popup's two buttons: `left` under the body's lower-left corner and
// `right` under its lower-right one, each widthShare of the body's width,
// their titles in the main font 24. A touch that ends on one runs onPress
// with it.
void add_popup_buttons(engine::Node* body, const PopupChoice& left, const PopupChoice& right,
                       float widthShare, const std::function<void(engine::Button*)>& onPress);

// A scene holding the screen, seen by the screens' orthographic camera at
// that height, with the 3D light when asked for.
engine::Scene* scene_with_screen(engine::Node* screen, float cameraHeight, bool withLight);

}  // namespace shell
