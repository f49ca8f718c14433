#pragma once

#include <string>
#include <vector>

#include "platform/engine/text_rasterizer.h"

namespace testing_support {

// Monospaced text: every code point is 0.5 x 1 font size; lines wrap at the
// wrap width. A font whose name contains "broken" cannot draw.
class FakeTextRasterizer : public engine::TextRasterizer {
  public:
    void setFallbackFonts(const std::vector<std::string>&) override {}
    bool render(const std::string& utf8, const engine::TextStyle& style,
                engine::TextBitmap& out) override;
    int renders = 0;
    engine::TextStyle lastStyle;
};

}  // namespace testing_support
