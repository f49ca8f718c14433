#include "platform/sdl/bidi_paragraph.h"

#include <fribidi.h>

#include <numeric>

namespace engine::sdl {

BidiParagraph::BidiParagraph(std::u32string text) : text_(std::move(text)) {
    const auto length = static_cast<FriBidiStrIndex>(text_.size());
    std::vector<FriBidiChar> chars(text_.begin(), text_.end());
    std::vector<FriBidiCharType> types(text_.size());
    std::vector<FriBidiBracketType> brackets(text_.size());
    std::vector<FriBidiLevel> levels(text_.size());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (length > 0) {
        fribidi_get_bidi_types(chars.data(), length, types.data());
        fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                                levels.data()) == 0) {
            // Analysis failed (out of memory): show the text left to right.
            std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
            base = FRIBIDI_PAR_LTR;
        }
    }
    levels_.assign(levels.begin(), levels.end());
    types_.assign(types.begin(), types.end());
    baseDirection_ = static_cast<int>(base);
}

bool BidiParagraph::isStrong(int index) const {
    return FRIBIDI_IS_STRONG(types_[static_cast<size_t>(index)]);
}

bool BidiParagraph::rightToLeftBase() const {
    return FRIBIDI_IS_RTL(static_cast<FriBidiParType>(baseDirection_));
}

std::vector<BidiParagraph::Placed> BidiParagraph::visualOrder(int begin, int end) const {
    std::vector<FriBidiStrIndex> map(text_.size());
    std::iota(map.begin(), map.end(), 0);
    if (end <= begin) return {};
    std::vector<FriBidiCharType> types(types_.begin(), types_.end());
    // Reordering adjusts the levels of the line (trailing white space takes
    // the paragraph's level), so it works on a copy.
    std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
    // No flags: marks stay behind their base letter in logical order, which
    // is what the shaper expects of a run.
    if (fribidi_reorder_line(0, types.data(), end - begin, begin,
                             static_cast<FriBidiParType>(baseDirection_), levels.data(), nullptr,
                             map.data()) == 0) {
        std::iota(map.begin(), map.end(), 0);  // out of memory: logical order
    }
    std::vector<Placed> order;
    order.reserve(static_cast<size_t>(end - begin));
    for (int i = begin; i < end; ++i) {
        const int logical = map[static_cast<size_t>(i)];
        order.push_back(Placed{logical, (levels[static_cast<size_t>(logical)] & 1) != 0});
    }
    return order;
}

}  // namespace engine::sdl
