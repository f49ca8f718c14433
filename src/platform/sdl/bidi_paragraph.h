#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

// One stretch of a line that is shaped in one go: logical positions
// [begin, end) of the paragraph, one direction, one font.
struct VisualRun {
    int begin = 0;
    int end = 0;
    bool rightToLeft = false;
};

// The bidirectional analysis of one paragraph (text without line breaks).
// Shaping a whole Arabic line right to left would also reverse the digits
// and Latin words inside it, so a line is cut into runs of one embedding
// level first, and each run is shaped in its own direction.
class BidiParagraph {
  public:
    explicit BidiParagraph(std::u32string text);

    const std::u32string& text() const { return text_; }
    int size() const { return static_cast<int>(text_.size()); }
    bool isRightToLeft(int index) const { return (levels_[static_cast<size_t>(index)] & 1) != 0; }
    // True for letters with a direction of their own (Latin, Arabic, ...);
    // digits, spaces, punctuation and marks take their surroundings' side.
    bool isStrong(int index) const;
    // The paragraph reads right to left (its first letter is Arabic).
    bool rightToLeftBase() const;

    // The runs of the logical range [begin, end) from left to right as they
    // appear on screen. `breakBefore(i)` cuts runs at position i as well
    // (a change of font inside one direction).
    template <typename BreakBefore>
    std::vector<VisualRun> visualRuns(int begin, int end, BreakBefore breakBefore) const;

  private:
    struct Placed {
        int logical;
        bool rightToLeft;
    };
    // Logical positions of [begin, end) in screen order, with the direction
    // each has on this line.
    std::vector<Placed> visualOrder(int begin, int end) const;

    std::u32string text_;
    std::vector<unsigned char> levels_;
    std::vector<unsigned int> types_;
    int baseDirection_ = 0;
};

template <typename BreakBefore>
std::vector<VisualRun> BidiParagraph::visualRuns(int begin, int end,
                                                 BreakBefore breakBefore) const {
    std::vector<VisualRun> runs;
    for (const Placed& placed : visualOrder(begin, end)) {
        const int logical = placed.logical;
        const bool rtl = placed.rightToLeft;
        if (!runs.empty()) {
            VisualRun& last = runs.back();
            // Right-to-left runs are visited from their logical end backwards.
            const bool continues =
                last.rightToLeft == rtl && (rtl ? logical == last.begin - 1 : logical == last.end);
            const int boundary = rtl ? last.begin : logical;
            if (continues && !breakBefore(boundary)) {
                if (rtl) {
                    last.begin = logical;
                } else {
                    last.end = logical + 1;
                }
                continue;
            }
        }
        runs.push_back(VisualRun{logical, logical + 1, rtl});
    }
    return runs;
}

}  // namespace engine::sdl
