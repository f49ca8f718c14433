#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/render_backend.h"
#include "platform/engine/text_rasterizer.h"

namespace engine {

// A text as drawn: its size in output pixels, where each letter lies, and
// the texture (none without a renderer).
struct RenderedText {
    int width = 0, height = 0;
    std::vector<LetterBox> letters;
    TexturePtr texture;
    bool estimated = false;  // no usable font: the size is a guess
};

// Rendered texts shared by text and style, the most recently used kept: up
// to a number of texts, and of the texts no label shows any more (a screen
// left, a score that changed) only a few megabytes of pixels, so that a long
// match does not pile up every text it ever showed. Without a rasteriser (or
// a usable font) the size is estimated from the font size so that layouts
// still come out sound.
class LabelCache {
  public:
    static constexpr std::size_t kCapacity = 256;
    static constexpr std::size_t kIdlePixelCapacity = 2u << 20;

    static LabelCache& getInstance();
    std::shared_ptr<const RenderedText> render(const std::string& utf8, const TextStyle& style);
    void clear();
    std::size_t size() const { return entries_.size(); }
    // Pixel memory of the kept textures at four bytes a pixel: all of them,
    // or only those no label shows.
    std::size_t getPixelBytes() const;
    std::size_t getIdlePixelBytes() const;

    static std::shared_ptr<const RenderedText> estimate(const std::string& utf8,
                                                        const TextStyle& style);
    // Logs a problem with a font once, however many labels run into it.
    void reportFont(const std::string& font, const char* problem);

  private:
    LabelCache() = default;
    using Entry = std::pair<std::string, std::shared_ptr<const RenderedText>>;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    void trim();

    std::unordered_set<std::string> reported_;
};

}  // namespace engine
