#pragma once

#include <string>

namespace engine {

class Sprite;

// Where a widget's picture comes from: an image file along the search paths,
// or a frame of a loaded sprite sheet.
enum class TextureResType { LOCAL, PLIST };

// A sprite of the picture; null for an empty name. A name that cannot be
// found gives an empty sprite (the sprite logs it).
Sprite* createWidgetPicture(const std::string& name, TextureResType type);

}  // namespace engine
