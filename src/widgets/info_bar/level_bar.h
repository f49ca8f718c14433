#pragma once

#include "model/level_info.h"
#include "platform/engine/node.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

namespace info_bar {

// The player's level on a badge and the progress towards the next one:
// 0.25 W x 0.05 W.
class LevelBar : public engine::Node {
  public:
    static LevelBar* create(const model::level_info& info);
    using engine::Node::init;
    bool init(const model::level_info& info);

    // Builds the bar; init calls it once.
    void drawProgressBar();
    // The same level fills to the new progress; a higher one fills up, empties
    // and fills to the new progress; a lower one leaves the fill. The texts
    // always show the new state.
    void animateToInfo(const model::level_info& info);

    const model::level_info& getInfo() const { return info_; }

  protected:
    LevelBar() = default;

  private:
    void showTexts();

    model::level_info info_;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Label* progressText_ = nullptr;
    engine::Label* levelText_ = nullptr;
    engine::Node* levelBadge_ = nullptr;
};

// The fill of a progress towards a requirement, in percent (0 when there is
// no requirement).
float progress_percent(int progress, int requirement);

}  // namespace info_bar
