#pragma once

#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The fonts one label may draw with: the label's own font first, then the
// fallback chain for characters it lacks. Fonts are referred to by index.
class ShapingFonts {
  public:
    // `fonts` must not be empty and holds no null entries.
    explicit ShapingFonts(std::vector<TTF_Font*> fonts) : fonts_(std::move(fonts)) {}

    int count() const { return static_cast<int>(fonts_.size()); }
    TTF_Font* font(int index) const { return fonts_[static_cast<size_t>(index)]; }

    // The font for `cp`. Characters without a direction of their own
    // (spaces, digits, punctuation, marks) stay with the font before them
    // when it has them, so an Arabic phrase is not cut up at its spaces.
    int choose(char32_t cp, int previous, bool strong) const;

    // Sets direction and script on a font before `text` is shaped with it.
    static void prepare(TTF_Font* font, bool rightToLeft, std::u32string_view text);
    // Advance width in pixels of `text` shaped in one direction.
    int measure(int index, bool rightToLeft, std::u32string_view text) const;

  private:
    bool provides(int index, char32_t cp) const;

    std::vector<TTF_Font*> fonts_;
};

}  // namespace engine::sdl
