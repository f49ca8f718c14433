/*
 * Keeps rendered texts in a list ordered by last use, with a map from a text-and-style key to the
 * list position. render() answers from the list or asks the rasteriser, falls back to estimate()
 * when no usable bitmap comes back, stores the result at the front and trims. List and map must
 * change together, since the map holds iterators into the list. Callers share ownership of a
 * result, so dropping an entry never takes a picture away from its user.
 */
#include "platform/engine/label_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/backends.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Rough proportions of a text face, for layout when nothing can be drawn.
constexpr float kAdvance = 0.55f;
constexpr float kLineHeight = 1.25f;

// Every style field that alters the picture has to be part of the key; a field left out would let
// two different styles share one picture.
std::string keyOf(const std::string& utf8, const TextStyle& s) {
    std::string key = utf8;
    key += '\0';
    key += s.fontFile;
    auto add = [&key](auto value) {
        key += '|';
        key += std::to_string(value);
    };
    add(s.fontSize);
    for (const Color4B& c : {s.color, s.outlineColor, s.shadowColor}) {
        add(c.r), add(c.g), add(c.b), add(c.a);
    }
    add(static_cast<int>(s.align));
    add(s.wrapWidth);
    add(s.outlineSize);
    add(s.shadow);
    add(s.shadowOffsetX);
    add(s.shadowOffsetY);
    add(s.shadowBlur);
    return key;
}

bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// A text without a texture counts as zero, so estimates weigh only on the number of entries.
std::size_t pixelBytesOf(const RenderedText& text) {
    if (!text.texture) return 0;
    return static_cast<std::size_t>(text.texture->pixelWidth()) *
           static_cast<std::size_t>(text.texture->pixelHeight()) * 4;
}

}  // namespace

LabelCache& LabelCache::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto* cache = new LabelCache();
    return *cache;
}

void LabelCache::clear() {
    entries_.clear();
    index_.clear();
    reported_.clear();
}

std::size_t LabelCache::getPixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : entries_) bytes += pixelBytesOf(*entry.second);
    return bytes;
}

std::size_t LabelCache::getIdlePixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : entries_) {
        // A count of 1 means that only the cache's own pointer is left.
        if (entry.second.use_count() == 1) bytes += pixelBytesOf(*entry.second);
    }
    return bytes;
}

// The oldest texts go first; a text a label still shows costs nothing extra
// while it stays.
void LabelCache::trim() {
    // This limit applies even to texts still in use: their users keep the picture alive, but a
    // later request for the same key renders it again.
    while (entries_.size() > kCapacity) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    std::size_t idle = getIdlePixelBytes();
    // Walks from the oldest entry to the newest, stopping as soon as the idle pixels fit. erase()
    // returns the following entry, so the decrement at the top of the next round reaches the next
    // newer one.
    for (auto it = entries_.end(); idle > kIdlePixelCapacity && it != entries_.begin();) {
        --it;
        if (it->second.use_count() != 1) continue;
        idle -= pixelBytesOf(*it->second);
        // The key lives in the list entry, so the map is cleaned before the entry goes.
        index_.erase(it->first);
        it = entries_.erase(it);
    }
}

void LabelCache::reportFont(const std::string& font, const char* problem) {
    // The insertion succeeds only for a font not yet reported, so later problems with that font
    // are silent until clear().
    if (reported_.insert(font).second) log("font %s %s", font.c_str(), problem);
}

// Lays letters out on a fixed grid. At font size 20 the advance is 11 and the line height 25; a
// wrap width of 60 fits 5 letters, so 7 letters take two lines and measure 55 by 50.
std::shared_ptr<const RenderedText> LabelCache::estimate(const std::string& utf8,
                                                         const TextStyle& style) {
    auto text = std::make_shared<RenderedText>();
    text->estimated = true;
    if (utf8.empty()) return text;
    const float advance = std::max(1.0f, style.fontSize * kAdvance);
    const float lineHeight = std::max(1.0f, style.fontSize * kLineHeight);
    const int perLine =
        style.wrapWidth > 0 ? std::max(1, static_cast<int>(style.wrapWidth / advance)) : 0;
    int column = 0, line = 0, widest = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (isContinuationByte(c)) continue;
        if (c == '\n') {
            // A line break gets an empty box, which keeps letter indices equal to code point
            // indices.
            text->letters.push_back(
                {static_cast<int>(column * advance), static_cast<int>(line * lineHeight), 0, 0});
            column = 0;
            ++line;
            continue;
        }
        // Wrapping waits until another letter needs room, so a line that is exactly full adds no
        // empty line after it.
        if (perLine > 0 && column == perLine) {
            column = 0;
            ++line;
        }
        text->letters.push_back({static_cast<int>(column * advance),
                                 static_cast<int>(line * lineHeight), static_cast<int>(advance),
                                 static_cast<int>(lineHeight)});
        ++column;
        widest = std::max(widest, column);
    }
    text->width = static_cast<int>(std::ceil(widest * advance));
    text->height = static_cast<int>(std::ceil((line + 1) * lineHeight));
    return text;
}

std::shared_ptr<const RenderedText> LabelCache::render(const std::string& utf8,
                                                       const TextStyle& style) {
    const std::string key = keyOf(utf8, style);
    if (auto found = index_.find(key); found != index_.end()) {
        // Moves the entry to the front without copying; splice keeps iterators valid, so the map
        // needs no update.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    std::shared_ptr<const RenderedText> result;
    TextRasterizer* rasterizer = Backends::text();
    TextBitmap bitmap;
    // A bitmap is accepted only with positive sides and one element per pixel; a mismatch would
    // let createTexture() read past the data.
    if (!utf8.empty() && !style.fontFile.empty() && rasterizer &&
        rasterizer->render(utf8, style, bitmap) && bitmap.width > 0 && bitmap.height > 0 &&
        bitmap.rgba.size() ==
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height)) {
        auto text = std::make_shared<RenderedText>();
        text->width = bitmap.width;
        text->height = bitmap.height;
        text->letters = std::move(bitmap.letters);
        if (RenderBackend* backend = Backends::render()) {
            text->texture = backend->createTexture(bitmap.width, bitmap.height, bitmap.rgba.data());
        }
        result = text;
    } else {
        if (rasterizer && !utf8.empty() && !style.fontFile.empty()) {
            reportFont(style.fontFile, "cannot draw the text");
        }
        result = estimate(utf8, style);
    }
    // Estimates are stored as well, so a failing text is not rasterised again while its entry
    // stays.
    entries_.emplace_front(key, result);
    index_[key] = entries_.begin();
    // The new entry survives this: it is at the front, and the local pointer keeps it from
    // counting as idle.
    trim();
    return result;
}

}  // namespace engine
