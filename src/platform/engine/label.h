#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_rasterizer.h"

namespace engine {

struct RenderedText;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A TrueType text. Sizes (font size, dimensions, outline, shadow) are in
// design units; the text is rasterised at the content scale factor so it is
// sharp in the chosen art bucket. The rendered picture is shared between
// labels with the same text and style and is made again only when the text
// or the style changes.
//
// With dimensions the content size is those dimensions (a zero height grows
// with the text) and the text is aligned inside them; otherwise it is the
// size of the text. A font that cannot be used logs one line and leaves a
// label that keeps an estimated size, so layouts stay sound.
class Label : public Node {
  public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);

    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, float fontSize,
              const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Code points of the text: the number of letters.
    int getStringLength() const;

    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The colour of the glyphs themselves (setColor tints the whole label).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(hAlign_, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    // Wraps lines at this width (0: only at explicit line breaks).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    // Offset in design units, y up.
    void enableShadow(const Color4B& color = Color4B{0, 0, 0, 128},
                      const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableOutline(const Color4B& color, int outlineSize);
    // Slants the text like an italic face.
    void enableItalics();
    void disableEffect();

    // The node of letter i (a sprite showing that letter, positioned over it)
    // so it can be moved, scaled or faded on its own; null outside the text.
    // Once letters are asked for, the label draws through its letter nodes.
    // Letter nodes follow the label's camera mask and global z-order.
    Sprite* getLetter(int index);

    const Size& getContentSize() const override;
    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    Label();
    ~Label() override;

  private:
    void styleChanged();
    void refresh() const;
    void makeLetters();
    void placeLetters();
    Vec2 textOrigin() const;
    TextStyle currentStyle() const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Color4B textColor_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Size dimensions_;
    float maxLineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    int outlineSize_ = 0;
    Color4B outlineColor_;
    bool italics_ = false;

    mutable bool dirty_ = true;
    mutable std::shared_ptr<const RenderedText> rendered_;
    mutable Size textSize_;  // design units
    // Children, held here too so that a caller removing them cannot leave
    // the label with dangling letters.
    std::vector<RefPtr<Sprite>> letters_;
};

}  // namespace engine
