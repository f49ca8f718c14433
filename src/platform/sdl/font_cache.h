#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Opened TrueType fonts by (file, pixel size, outline width). An outlined
// face is a separate font because SDL_ttf drops its glyph cache whenever
// the outline of a face changes. A file that fails to open is remembered,
// so a missing font is reported once rather than on every label.
class FontCache {
  public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be opened as a font.
    TTF_Font* get(const std::string& path, int pixelSize, int outline = 0);

  private:
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace engine::sdl
