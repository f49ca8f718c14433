#pragma once

#include <functional>

#include "model/stat_data.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

// The player's statistics over the menu: the win circle and, on request, a
// table of every counter or the figures by level and of the dice. It shows the counters it was
// created with.
class StatisticsScreen : public TarnBaseLayer {
  public:
    static constexpr int BACK_TAG = 15;
    static constexpr const char* DETAIL_NAME = "detailView";
    static constexpr const char* INFO_NAME = "infoButton";
    static constexpr const char* FIGURES_NAME = "figuresView";
    static constexpr const char* FIGURES_BUTTON_NAME = "figuresButton";
    static constexpr const char* RECENT_BUTTON_NAME = "recentMatchesButton";

    static StatisticsScreen* create(model::stat_data stats);
    using TarnBaseLayer::init;
    bool init(const model::stat_data& stats);

    // Switches between the win circle and the table of counters; the table
    // is built the first time it is shown.
    void toggleStats();
    bool isDetailShown() const { return detailShown; }
    // Switches between the win circle and the figures: each level's matches
    // and games won with the win rate, how the dice fell; built the first
    // time it is shown. Either page shown hides the other.
    void toggleFigures();
    bool isFiguresShown() const { return figuresShown; }

    // Runs with the back button when it is pressed; the owner's dispatcher
    // plays the click and closes the layer.
    std::function<void(engine::Button*)> onClick;

  protected:
    StatisticsScreen() = default;
    ~StatisticsScreen() override;

  private:
    void drawTitle();
    void drawPanel();
    void addRecentMatchesButton();
    void buildDetail();
    void buildFigures();
    void showPages();

    model::stat_data stats;
    bool detailShown = false;
    bool figuresShown = false;
    engine::Sprite* frame = nullptr;
    engine::Node* statBox = nullptr;
};
