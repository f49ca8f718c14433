/*
 * Finds a picture for a board by trying the requested file, then the first board's file, then a
 * sprite without a picture, which gets the pictures' width and height because it has none of its
 * own.
 */
#include "pieces/board_sprite.h"

#include "platform/engine/sprite.h"
#include "table/board_picture.h"

namespace pieces {

engine::Sprite* board_sprite(int board) {
    if (engine::Sprite* sprite = engine::Sprite::create(table::picture::board_file(board))) {
        return sprite;
    }
    if (engine::Sprite* sprite =
            engine::Sprite::create(table::picture::board_file(table::picture::kFirstBoard))) {
        return sprite;
    }
    engine::Sprite* empty = engine::Sprite::create();
    if (empty) {
        empty->setContentSize(
            engine::Size(table::picture::kPictureWidth, table::picture::kPictureHeight));
    }
    return empty;
}

}  // namespace pieces
