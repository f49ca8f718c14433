#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/match_record.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// The recorded matches over the statistics, the most recent first, a page
// of rows at a time: when each ended, its length and level, and the result.
// Tapping one opens its review; the back button closes the list (the back
// key closes the statistics with it, as the menu does).
class RecentMatchesPopup : public TarnBaseLayer {
  public:
    static constexpr const char* NAME = "recentMatches";
    // Rows are named match0, match1, ... by their place in the whole list.
    static constexpr const char* kRowPrefix = "match";
    static constexpr const char* kNextPage = "nextPage";
    static constexpr const char* kPreviousPage = "previousPage";
    static constexpr std::size_t kRowsPerPage = 8;

    // `matches` oldest first, as they are kept.
    static RecentMatchesPopup* create(std::vector<model::match_record::record> matches);
    using TarnBaseLayer::init;
    bool init(std::vector<model::match_record::record> matches);

    // One row's text: "2027-01-04 21:40  ·  Level 2  ·  7 points  ·  Won 7-3".
    static std::string rowText(const model::match_record::record& match);

    std::size_t getPage() const { return page_; }
    std::size_t getPageCount() const;
    void showPage(std::size_t page);

  protected:
    RecentMatchesPopup() = default;

  private:
    void close();
    engine::Button* addPageButton(const char* name, bool forward);

    // Most recent first.
    std::vector<model::match_record::record> matches_;
    std::size_t page_ = 0;
    engine::Node* rows_ = nullptr;
    engine::Button* previous_ = nullptr;
    engine::Button* next_ = nullptr;
};
