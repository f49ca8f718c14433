#pragma once

#include <string>

class TarnBaseLayer;

namespace engine {
class Sprite;
}  // namespace engine

// What every popup over a screen starts with: the dimmed, modal layer and
// its picture in the middle of the visible area.
namespace popup_frame {

// Gives the layer the popup background colour and makes it swallow every
// touch, also those that begin outside the visible area.
void dim_and_capture(TarnBaseLayer* layer);

// The picture centred in the visible area, scaled to heightShare of the
// layer's contentRect height and added to the layer; null when it cannot be
// made.
engine::Sprite* add_picture(TarnBaseLayer* layer, const std::string& file, float heightShare);

}  // namespace popup_frame
