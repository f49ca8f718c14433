/*
 * Keeps a widget's child sprites in step with the look it asks for: each load swaps one sprite and
 * reapplies the last requested look. Positions come only from centreOn, so load itself does not
 * place a new picture.
 */
#include "platform/engine/ui/state_pictures.h"

#include "platform/engine/sprite.h"

namespace engine {

Sprite*& StatePictures::slot(Look look) {
    switch (look) {
        case Look::PRESSED:
            return pressed_;
        case Look::DISABLED:
            return disabled_;
        case Look::NORMAL:
            break;
    }
    return normal_;
}

void StatePictures::load(Look look, const std::string& name, TextureResType type) {
    Sprite*& picture = slot(look);
    if (picture) holder_->removeChild(picture);
    picture = createWidgetPicture(name, type);
    if (picture) holder_->addChild(picture, -1);
    show(shown_);
}

void StatePictures::show(Look look) {
    // The requested look is kept even when its picture is missing, so a pressed picture loaded
    // while pressed is requested replaces the normal one.
    shown_ = look;
    Sprite* shown = slot(look) ? slot(look) : normal_;
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (picture) picture->setVisible(picture == shown);
    }
}

void StatePictures::centreOn(const Vec2& point) {
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (picture) picture->setPosition(point);
    }
}

Size StatePictures::normalSize() const {
    return normal_ ? normal_->getContentSize() : Size();
}

}  // namespace engine
