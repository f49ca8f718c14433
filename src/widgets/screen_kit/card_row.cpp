#include "widgets/screen_kit/card_row.h"

#include <algorithm>

#include "platform/engine/ui/scroll_view.h"
#include "widgets/fit.h"

namespace card_row {

namespace {

constexpr float kSlotPerHeight = 0.72f;

}  // namespace

std::vector<float> centres(int count, float viewWidth, float viewHeight) {
    std::vector<float> xs;
    if (count <= 0 || viewWidth <= 0) return xs;
    const float slot = kSlotPerHeight * viewHeight / viewWidth;
    const float middle = std::max(0.5f, static_cast<float>(count) * slot / 2);
    // Card k sits (k - (n - 1) / 2) slots from the middle: odd counts put one
    // card on the middle, even counts straddle it.
    const float first = -static_cast<float>(count - 1) / 2;
    for (int k = 0; k < count; ++k) xs.push_back(middle + (first + static_cast<float>(k)) * slot);
    return xs;
}

engine::ScrollView* create_view(const engine::Size& size) {
    auto* view = engine::ScrollView::create();
    if (!view) return nullptr;
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setContentSize(size);
    return view;
}

engine::ScrollView* create_view(float height) {
    return create_view(engine::Size(ui_utils::visible_width(), height));
}

float height_to_fit(int count, float viewWidth) {
    if (count <= 0) return 0;
    return viewWidth / (static_cast<float>(count) * kSlotPerHeight);
}

void fill(engine::ScrollView* view, const std::vector<engine::Node*>& cards, float heightShare,
          bool rightToLeft) {
    const engine::Size size = view->getContentSize();
    const std::vector<float> xs = centres(static_cast<int>(cards.size()), size.width, size.height);
    // A view without width has no places for its cards; they still join it,
    // unplaced, so that a screen keeping them keeps live nodes.
    if (xs.size() != cards.size()) {
        for (engine::Node* card : cards) view->getInnerContainer()->addChild(card);
        return;
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        engine::Node* card = cards[k];
        const float x = rightToLeft ? xs[xs.size() - 1 - k] : xs[k];
        ui_utils::scale_to_height(card, heightShare * size.height);
        ui_utils::place(card, ui_utils::kAnchorCenter, x, 0.5f, size);
        view->getInnerContainer()->addChild(card);
    }
    const float slot = kSlotPerHeight * size.height;
    view->setInnerContainerSize({static_cast<float>(cards.size()) * slot, size.height});
    if (rightToLeft) view->jumpToPercentHorizontal(100);
}

}  // namespace card_row
