#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/match_review.h"
#include "model/match_record.h"
#include "platform/engine/sheets_in_use.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Label;
class Node;
class ProgressTimer;
class Scene;
}  // namespace engine
class ReviewBoard;

// The coach's review of a recorded match: both sides' figures for the match
// and for each game (error rate, doubtful, bad and very bad decisions, the
// luck of the dice), the player's five worst decisions and the moves list of
// each game, each decision coloured by its quality; the decision chosen is
// shown on the board with the play made and the best play as arrows, both
// equities and the position's and the match's IDs. EXPORT writes the match
// text into the data folder's exports/.
//
// A review not kept yet is worked out by the reviews service in the
// background; while the screen waits for it, it looks once a frame and
// shows the progress. A kept review is shown at once.
class ReviewScene : public TarnBaseLayer {
  public:
    static constexpr const char* NAME = "reviewScene";
    static constexpr const char* kExportButton = "exportButton";
    static constexpr const char* kExportMessage = "exportMessage";
    static constexpr const char* PROGRESS = "reviewProgress";
    static constexpr const char* FIGURES = "reviewFigures";
    static constexpr const char* LIST = "reviewList";
    // The list's rows are named row0, row1, ... from its top.
    static constexpr const char* kRowPrefix = "row";
    static constexpr const char* kPreviousScope = "previousScope";
    static constexpr const char* kNextScope = "nextScope";
    static constexpr const char* kPreviousPage = "previousPage";
    static constexpr const char* kNextPage = "nextPage";
    static constexpr const char* DETAIL = "reviewDetail";
    // The whole match, as a scope.
    static constexpr int kWholeMatch = -1;

    // The review of the recorded match `fromNewest` places before the most
    // recent one (0: the most recent).
    static engine::Scene* createScene(int fromNewest);
    static ReviewScene* create(int fromNewest);
    using TarnBaseLayer::init;
    bool init(int fromNewest);

    // The figures and list of the whole match or of one game (0 the first).
    void showScope(int scope);
    int getScope() const { return scope_; }
    // The decision on the board, with its lines under it.
    void showAction(const analysis::ActionRef& ref);
    std::optional<analysis::ActionRef> getShownAction() const { return shown_; }
    // The rows of the list as shown, top first.
    const std::vector<analysis::ActionRef>& getListed() const { return listed_; }
    const std::optional<analysis::MatchReview>& getReview() const { return review_; }
    ReviewBoard* getBoard() const { return board_; }
    // Writes the match text into exports/ and says where.
    void exportMatch();

  protected:
    ReviewScene() = default;

  private:
    void buildFrame();
    void buildBoard();
    void buildScopeSelector();
    void buildExport();
    void waitForReview();
    void lookForReview();
    void showReview(analysis::MatchReview review);
    void showFigures();
    void showList();
    void showListPage(std::size_t page);
    void showMessage(const std::string& text);
    engine::Label* addLine(engine::Node* parent, const std::string& text, float x, float y,
                           float height, float width, bool bold);
    void leave();

    // While the screen lives: the menu's buttons, the statistics' rows.
    engine::SheetsInUse sheets_{"main_menu.plist", "statistics.plist"};

    std::optional<model::match_record::record> match_;
    std::optional<analysis::MatchReview> review_;
    int scope_ = kWholeMatch;
    std::size_t page_ = 0;
    std::size_t rowsPerPage_ = 0;
    std::vector<analysis::ActionRef> scopeActions_;
    std::vector<analysis::ActionRef> listed_;
    std::optional<analysis::ActionRef> shown_;

    // The layout's parts, in the layer's space.
    engine::Rect area_;
    engine::Rect boardArea_;
    engine::Rect detailArea_;
    engine::Rect columnArea_;
    float rowHeight_ = 0;
    // Where the list starts, under the figures and their note.
    float listTop_ = 0;

    ReviewBoard* board_ = nullptr;
    engine::Node* figures_ = nullptr;
    engine::Node* list_ = nullptr;
    engine::Node* detail_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::ProgressTimer* progressFill_ = nullptr;
    engine::Label* progressText_ = nullptr;
    engine::Label* scopeTitle_ = nullptr;
    engine::Button* previousScope_ = nullptr;
    engine::Button* nextScope_ = nullptr;
    engine::Label* message_ = nullptr;
};
