#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/hint_service.h"
#include "platform/engine/node.h"

namespace engine {
class Button;
class DrawNode;
class Label;
}  // namespace engine

// The coach at the table: a HINT button while the player has a question
// worth asking, and once it is tapped the answer over the board. For a roll,
// the best play as arrows from each checker to where it goes, and the three
// best plays listed with what each loses against the best; tapping one shows
// its arrows. Before a roll, whether to double; when the computer doubles,
// whether to take; each with its figures. The player still plays by hand.
//
// The analyser works on the service's worker; while an answer is awaited the
// panel looks for it once a frame, and shows it in the frame it is found.
class HintPanel : public engine::Node {
  public:
    static constexpr const char* NAME = "hintPanel";
    static constexpr const char* BUTTON = "hintButton";
    static constexpr const char* ARROWS = "hintArrows";
    static constexpr const char* kCubeAdvice = "hintCube";
    // The listed plays are named hintPlay0, hintPlay1, hintPlay2, each
    // holding its line of text.
    static constexpr const char* kPlayPrefix = "hintPlay";
    static constexpr const char* kPlayText = "text";
    static constexpr std::size_t kListedPlays = 3;

    // Where a checker on one of the table's stacks stands, in the panel's
    // parent's space.
    using StackPosition = std::function<engine::Vec2(unsigned stack)>;

    // `board` is the board's rectangle in the parent's space: the button and
    // the list stand on its right half.
    static HintPanel* create(std::unique_ptr<analysis::HintService> service,
                             StackPosition stackPosition, const engine::Rect& board);

    // Shows the button for the question; whatever was shown goes.
    void offer(analysis::HintQuestion question);
    // Nothing to ask now: the button, the answer and any awaited answer go.
    void withdraw();

    // Run each time the player asks for a hint.
    std::function<void()> onHintUsed;

    // What is shown, for the match's observers.
    engine::Button* getButton() const { return button_; }
    // The plays of the answer shown, best first, each step in the table's
    // stacks; empty when none is shown.
    const std::vector<analysis::RankedPlay>& getPlays() const { return plays_; }
    // The play whose arrows are drawn, if any.
    std::optional<std::size_t> getShownPlay() const { return shownPlay_; }
    // The arrows drawn, each from a checker's place to its target, in the
    // parent's space.
    struct Arrow {
        engine::Vec2 from;
        engine::Vec2 to;
    };
    const std::vector<Arrow>& getArrows() const { return arrowsShown_; }

  protected:
    HintPanel() = default;

  private:
    bool build(std::unique_ptr<analysis::HintService> service, StackPosition stackPosition,
               const engine::Rect& board);
    void ask();
    void lookForAnswer();
    void showAnswer(analysis::HintAnswer answer);
    void showPlay(std::size_t index);
    void listPlays();
    void showCubeAdvice(const analysis::HintAnswer& answer);
    void clearAnswer();
    // A line of text at most `widthShare` of the board wide.
    engine::Label* addText(const std::string& text, const engine::Vec2& at, float height,
                           float widthShare);

    std::unique_ptr<analysis::HintService> service_;
    StackPosition stackPosition_;
    engine::Rect board_;
    std::optional<analysis::HintQuestion> question_;
    std::vector<analysis::RankedPlay> plays_;
    std::optional<std::size_t> shownPlay_;
    std::vector<Arrow> arrowsShown_;
    engine::Button* button_ = nullptr;
    engine::DrawNode* arrows_ = nullptr;
    engine::Node* answer_ = nullptr;
};
