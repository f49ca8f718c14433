#pragma once

#include <functional>

#include "model/stat_data.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class DrawNode;
class Sprite;
}  // namespace engine

// The player's statistics over the menu, on three pages the player steps
// through with the arrows beside the panel (a dot below it for each page):
// the win circle, the table of every counter, and the figures by level, of
// the dice and of the player's luck. It shows the counters it was created
// with.
class StatisticsScreen : public TarnBaseLayer {
  public:
    static constexpr int kBackTag = 15;
    static constexpr const char* kDetailName = "detailView";
    static constexpr const char* kFiguresName = "figuresView";
    static constexpr const char* kRecentButtonName = "recentMatchesButton";
    static constexpr const char* kPreviousName = "previousPage";
    static constexpr const char* kNextName = "nextPage";
    static constexpr const char* kPageDotsName = "pageDots";

    // In the order the arrows step through them.
    enum class Page { circle, counters, figures };
    static constexpr int PAGES = 3;

    static StatisticsScreen* create(model::stat_data stats);
    using TarnBaseLayer::init;
    bool init(const model::stat_data& stats);

    // Shows the page; the counters and the figures are built the first time.
    void showPage(Page page);
    Page currentPage() const { return page; }
    // Between the win circle and the table of counters.
    void toggleStats();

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
    void drawPageControl(engine::Node* panel);
    void step(int by);
    void showPages();
    void buildDetail();
    void buildFigures();

    model::stat_data stats;
    Page page = Page::circle;
    engine::Sprite* frame = nullptr;
    engine::Node* statBox = nullptr;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
    engine::DrawNode* dots = nullptr;
};
