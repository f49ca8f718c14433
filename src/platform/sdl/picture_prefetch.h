#pragma once

#include <string>

struct SDL_Surface;

namespace engine::sdl {

// Pictures decoded on a worker thread before the texture that shows them is
// made: the first screen's picture decodes while the window and its renderer
// are being set up, so that the first frame does not wait for both in turn.
class PicturePrefetch {
  public:
    // Starts decoding a picture file (by full path); a path already started
    // is not started again.
    static void start(const std::string& fullPath);
    // The decoded picture of a path started before, once it is ready; null
    // when none was started or it could not be read. The caller owns it.
    static SDL_Surface* take(const std::string& fullPath);
    // What every renderer loads a picture with: the one decoded ahead, else
    // the file read now; null when it cannot be read. The caller owns it.
    static SDL_Surface* takeOrLoad(const std::string& fullPath);
    // Frees the pictures no texture took (after waiting for their decoding).
    static void discardAll();
};

}  // namespace engine::sdl
