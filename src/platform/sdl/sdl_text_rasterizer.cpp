#include "platform/sdl/sdl_text_rasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/utf8.h"
#include "platform/sdl/alpha_mask.h"
#include "platform/sdl/shaping_fonts.h"
#include "platform/sdl/text_layout.h"
#include "platform/services/log.h"

namespace engine::sdl {

namespace {

// Effects wider than this add nothing visible and only cost memory.
constexpr int kMaxEffectSize = 64;
// A label bitmap larger than this is refused (it could not become a
// texture anyway).
constexpr long long kMaxBitmapPixels = 4096LL * 4096LL;
// No screen shows more text than this in one label; longer (damaged or
// hostile) texts are cut so that laying them out stays quick.
constexpr size_t kMaxLetters = 4096;

struct Padding {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Room around the text for the outline and the shifted, blurred shadow.
Padding paddingFor(const TextStyle& style, int outline, int blur, int shadowX, int shadowY) {
    Padding pad{outline, outline, outline, outline};
    if (style.shadow) {
        const int spread = 3 * blur;  // three box blurs of this radius
        pad.left += spread + std::max(0, -shadowX);
        pad.right += spread + std::max(0, shadowX);
        pad.top += spread + std::max(0, -shadowY);
        pad.bottom += spread + std::max(0, shadowY);
    }
    return pad;
}

// The style part of a font file name: "Bold" for ".../NotoSansArabic-Bold.ttf".
std::string weightOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const auto dash = name.find_last_of('-');
    if (dash == std::string::npos) return {};
    return name.substr(dash + 1, name.find_last_of('.') - dash - 1);
}

}  // namespace

void SdlTextRasterizer::setFallbackFonts(const std::vector<std::string>& fullPaths) {
    fallbacks_ = fullPaths;
}

void SdlTextRasterizer::stamp(TTF_Font* font, bool rightToLeft, const std::u32string& text, int x,
                              int y, AlphaMask& mask) {
    ShapingFonts::prepare(font, rightToLeft, text);
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, utf8::encode(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;  // nothing drawable (white space only)
    // Blended rendering always yields 32-bit ARGB with the coverage in alpha.
    SDL_LockSurface(glyphs);
    for (int row = 0; row < glyphs->h; ++row) {
        const auto* pixels = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(glyphs->pixels) + row * glyphs->pitch);
        for (int col = 0; col < glyphs->w; ++col) {
            const auto alpha = static_cast<std::uint8_t>(pixels[col] >> 24);
            if (alpha) mask.raise(x + col, y + row, alpha);
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
}

bool SdlTextRasterizer::render(const std::string& utf8, const TextStyle& style, TextBitmap& out) {
    out = TextBitmap{};
    const int size = static_cast<int>(std::lround(std::clamp(style.fontSize, 1.0f, 512.0f)));
    std::vector<std::string> paths;
    std::vector<TTF_Font*> chain;
    auto addFont = [&](const std::string& path) {
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) return;
        if (TTF_Font* font = fonts_.get(path, size)) {
            paths.push_back(path);
            chain.push_back(font);
        }
    };
    addFont(style.fontFile);
    // Fallbacks of the label's own weight first, so that Arabic inside a
    // regular label is regular too.
    const std::string weight = weightOf(style.fontFile);
    for (const auto& path : fallbacks_) {
        if (weightOf(path) == weight) addFont(path);
    }
    for (const auto& path : fallbacks_) addFont(path);
    if (chain.empty()) return false;

    const ShapingFonts shaping(chain);
    std::u32string text = engine::utf8::decode(utf8);
    const size_t letterCount = text.size();
    if (text.size() > kMaxLetters) {
        log("label text cut to %zu of %zu characters", kMaxLetters, text.size());
        text.resize(kMaxLetters);
    }
    const TextLayout layout =
        TextLayout::build(text, shaping, std::max(style.wrapWidth, 0), style.align);

    const int outline = std::clamp(style.outlineSize, 0, kMaxEffectSize);
    const int blur = style.shadow ? std::clamp(style.shadowBlur, 0, kMaxEffectSize) : 0;
    const int shadowX = static_cast<int>(std::lround(
        std::clamp(style.shadowOffsetX, -1.0f * kMaxEffectSize, 1.0f * kMaxEffectSize)));
    const int shadowY = static_cast<int>(std::lround(
        std::clamp(style.shadowOffsetY, -1.0f * kMaxEffectSize, 1.0f * kMaxEffectSize)));
    const Padding pad = paddingFor(style, outline, blur, shadowX, shadowY);
    const int width = layout.width + pad.left + pad.right;
    const int height = layout.height + pad.top + pad.bottom;
    if (static_cast<long long>(width) * height > kMaxBitmapPixels) {
        log("label too large to draw (%dx%d)", width, height);
        return false;
    }

    AlphaMask body(width, height);
    AlphaMask rim(width, height);
    for (const PlacedRun& run : layout.runs) {
        const int x = pad.left + run.x;
        const int y = pad.top + run.top;
        stamp(shaping.font(run.font), run.rightToLeft, run.text, x, y, body);
        if (outline > 0) {
            // The outlined face draws the glyphs grown by the outline width on
            // every side, so it starts that much further up and left.
            if (TTF_Font* outlined =
                    fonts_.get(paths[static_cast<size_t>(run.font)], size, outline)) {
                stamp(outlined, run.rightToLeft, run.text, x - outline, y - outline, rim);
            }
        }
    }

    RgbaCanvas canvas(width, height);
    if (style.shadow) {
        AlphaMask shade = body;
        shade.merge(rim);
        shade.blur(blur);
        canvas.paint(shade, shadowX, shadowY, style.shadowColor);
    }
    if (outline > 0) canvas.paint(rim, 0, 0, style.outlineColor);
    canvas.paint(body, 0, 0, style.color);

    out.width = width;
    out.height = height;
    out.rgba = canvas.takePixels();
    out.letters = layout.letters;
    for (auto& letter : out.letters) {
        letter.x += pad.left;
        letter.y += pad.top;
    }
    out.letters.resize(letterCount);  // what was cut gets empty boxes
    return true;
}

}  // namespace engine::sdl
