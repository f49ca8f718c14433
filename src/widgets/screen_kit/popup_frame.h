#pragma once

#include <functional>
#include <string>

class TarnBaseLayer;

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

// What every popup over a screen starts with: the dimmed, modal layer, its
// picture in the middle of the visible area, and the two buttons hanging
// below it.
namespace popup_frame {

// Gives the layer the popup background colour and makes it swallow every
// touch, also those that begin outside the visible area.
void dim_and_capture(TarnBaseLayer* layer);

// The picture centred in the visible area, scaled to heightShare of the
// layer's contentRect height and added to the layer; null when it cannot be
// made.
engine::Sprite* add_picture(TarnBaseLayer* layer, const std::string& file, float heightShare);

// One of the two buttons hanging below a popup's body.
struct PopupChoice {
    const char* picture;
    const char* titleKey;
    int tag;
};

// The popup's two buttons: `left` under the body's lower-left corner and
// `right` under its lower-right one, each widthShare of the body's width,
// their titles in the main font 24. A touch that ends on one runs onPress
// with it. False when either could not be made.
bool add_popup_buttons(engine::Node* body, const PopupChoice& left, const PopupChoice& right,
                       float widthShare, const std::function<void(engine::Button*)>& onPress);

}  // namespace popup_frame
