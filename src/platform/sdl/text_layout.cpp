#include "platform/sdl/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/bidi_paragraph.h"

namespace engine::sdl {

namespace {

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
};

// One paragraph with the font of every code point chosen.
class FontedParagraph {
  public:
    FontedParagraph(std::u32string text, const ShapingFonts& fonts)
        : bidi_(std::move(text)), fonts_(fonts), fontOf_(bidi_.text().size(), 0) {
        int previous = -1;
        for (int i = 0; i < bidi_.size(); ++i) {
            previous =
                fonts.choose(bidi_.text()[static_cast<size_t>(i)], previous, bidi_.isStrong(i));
            fontOf_[static_cast<size_t>(i)] = previous;
        }
    }

    const BidiParagraph& bidi() const { return bidi_; }
    int size() const { return bidi_.size(); }
    int fontAt(int i) const { return fontOf_[static_cast<size_t>(i)]; }
    char32_t at(int i) const { return bidi_.text()[static_cast<size_t>(i)]; }
    std::u32string_view slice(int begin, int end) const {
        return std::u32string_view(bidi_.text())
            .substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
    }

    // Width of [begin, end) as one line: the sum of its runs of one font and
    // one direction (order on screen does not change the sum).
    int width(int begin, int end) const {
        int total = 0;
        int runStart = begin;
        for (int i = begin + 1; i <= end; ++i) {
            if (i == end || fontAt(i) != fontAt(runStart) ||
                bidi_.isRightToLeft(i) != bidi_.isRightToLeft(runStart)) {
                total += fonts_.measure(fontAt(runStart), bidi_.isRightToLeft(runStart),
                                        slice(runStart, i));
                runStart = i;
            }
        }
        return total;
    }

    std::vector<VisualRun> visualRuns(int begin, int end) const {
        return bidi_.visualRuns(begin, end, [this](int i) { return fontAt(i) != fontAt(i - 1); });
    }

  private:
    BidiParagraph bidi_;
    const ShapingFonts& fonts_;
    std::vector<int> fontOf_;
};

struct Line {
    const FontedParagraph* paragraph;
    int begin;    // first code point
    int visible;  // end of what is drawn (trailing spaces dropped)
    int end;      // end of the code points that belong to the line
    int width;
};

int trimSpaces(const FontedParagraph& p, int begin, int end) {
    while (end > begin && p.at(end - 1) == U' ') --end;
    return end;
}

// Greedy breaking: as many words as fit, then the next line. A word that
// alone is wider than the line is cut between code points.
void breakParagraph(const FontedParagraph& p, int wrapWidth, std::vector<Line>& lines) {
    int start = 0;
    do {
        int end = p.size();
        if (wrapWidth > 0 && p.width(start, trimSpaces(p, start, end)) > wrapWidth) {
            end = start;
            for (int i = start + 1; i <= p.size(); ++i) {
                const bool breakHere = i == p.size() || (p.at(i - 1) == U' ' && p.at(i) != U' ');
                if (!breakHere) continue;
                if (p.width(start, trimSpaces(p, start, i)) > wrapWidth) break;
                end = i;
            }
            if (end == start) {
                end = start + 1;
                while (end < p.size() && p.width(start, end + 1) <= wrapWidth) ++end;
            }
        }
        const int visible = trimSpaces(p, start, end);
        lines.push_back(Line{&p, start, visible, end, p.width(start, visible)});
        start = end;
    } while (start < p.size());
}

LineMetrics metricsOf(const ShapingFonts& fonts) {
    LineMetrics m;
    for (int i = 0; i < fonts.count(); ++i) {
        TTF_Font* f = fonts.font(i);
        m.ascent = std::max(m.ascent, TTF_FontAscent(f));
        m.descent = std::max(m.descent, -TTF_FontDescent(f));
        m.skip = std::max(m.skip, TTF_FontLineSkip(f));
    }
    m.skip = std::max(m.skip, m.ascent + m.descent);
    return m;
}

// Text without control characters other than line breaks: tabs and
// carriage returns become spaces rather than missing-glyph boxes.
std::u32string printable(const std::u32string& text) {
    std::u32string out = text;
    for (char32_t& cp : out) {
        if (cp < 0x20 && cp != U'\n') cp = U' ';
    }
    return out;
}

std::vector<std::u32string> splitParagraphs(const std::u32string& text) {
    std::vector<std::u32string> paragraphs(1);
    for (char32_t cp : text) {
        if (cp == U'\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(cp);
        }
    }
    return paragraphs;
}

}  // namespace

TextLayout TextLayout::build(const std::u32string& text, const ShapingFonts& fonts, int wrapWidth,
                             TextAlign align) {
    std::vector<FontedParagraph> paragraphs;
    for (auto& paragraph : splitParagraphs(printable(text))) {
        paragraphs.emplace_back(std::move(paragraph), fonts);
    }
    std::vector<Line> lines;
    for (const auto& p : paragraphs) breakParagraph(p, wrapWidth, lines);

    TextLayout layout;
    for (const auto& line : lines) layout.width = std::max(layout.width, line.width);
    if (wrapWidth > 0) layout.width = std::max(layout.width, wrapWidth);
    const LineMetrics metrics = metricsOf(fonts);
    const int lineHeight = metrics.ascent + metrics.descent;
    layout.height = static_cast<int>(lines.size() - 1) * metrics.skip + lineHeight;
    layout.letters.assign(text.size(), LetterBox{});

    int firstLetter = 0;  // index in `text` of the current paragraph's start
    const FontedParagraph* current = lines.front().paragraph;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const FontedParagraph& p = *line.paragraph;
        if (line.paragraph != current) {
            firstLetter += current->size() + 1;  // and its line break
            current = line.paragraph;
        }
        const int top = static_cast<int>(n) * metrics.skip;
        int x = 0;
        if (align == TextAlign::Center) x = (layout.width - line.width) / 2;
        if (align == TextAlign::Right) x = layout.width - line.width;

        // Spaces at the end of a line and the line break itself get an empty
        // box where the line ends in reading order.
        const int endX = p.bidi().rightToLeftBase() ? x : x + line.width;
        for (int i = line.visible; i <= line.end; ++i) {
            const size_t letter = static_cast<size_t>(firstLetter + i);
            if (letter < layout.letters.size()) {
                layout.letters[letter] = LetterBox{endX, top, 0, lineHeight};
            }
        }

        for (const VisualRun& run : p.visualRuns(line.begin, line.visible)) {
            const int font = p.fontAt(run.begin);
            const auto slice = p.slice(run.begin, run.end);
            const int runWidth = fonts.measure(font, run.rightToLeft, slice);
            // Each code point's box spans the advance it adds to the run.
            // Prefixes are measured from the start of their word and words
            // add up, so a long run costs little more than shaping it once.
            int before = 0;
            int wordStart = run.begin;
            int wordOffset = 0;
            for (int i = run.begin; i < run.end; ++i) {
                if (i > run.begin && p.at(i - 1) == U' ' && p.at(i) != U' ') {
                    wordOffset += fonts.measure(font, run.rightToLeft, p.slice(wordStart, i));
                    wordStart = i;
                }
                const int after =
                    wordOffset + fonts.measure(font, run.rightToLeft, p.slice(wordStart, i + 1));
                const int left = run.rightToLeft ? x + runWidth - after : x + before;
                layout.letters[static_cast<size_t>(firstLetter + i)] =
                    LetterBox{left, top, std::max(after - before, 0), lineHeight};
                before = after;
            }
            layout.runs.push_back(
                PlacedRun{font, run.rightToLeft, std::u32string(slice), x,
                          top + metrics.ascent - TTF_FontAscent(fonts.font(font))});
            x += runWidth;
        }
    }
    return layout;
}

}  // namespace engine::sdl
