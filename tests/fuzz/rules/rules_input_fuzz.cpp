/*
 * Reads one input as a small script for the move generator or the table. The first byte picks one
 * of three paths, and the rest is consumed in order through Bytes as position text, dice, stacks
 * and places. Most values are reduced to ranges slightly wider than the legal ones, so that
 * out-of-range requests are common. The order of the reads is in effect the input format: changing
 * it gives stored inputs another meaning.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "board_diagram.h"
#include "position_id.h"
#include "rules/ai_agent.h"
#include "table/board_container.h"
#include "table/plain_checker.h"

// Feeds hostile input to the rules engine and the table: Position IDs with
// dice as the command line gets them, and raw stacks with any owner values
// and any requests. Memory errors and undefined behaviour are caught by the
// sanitizers; a move that cannot be taken back exactly on a possible
// position aborts.

namespace {

// A forward-only cursor over the input. offset_ never passes size_, because next() stops at the
// end and text() takes no more than what is left.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return offset_ >= size_; }
    // An exhausted input yields zeros without end, so a loop whose count comes from here runs zero
    // times once the bytes are gone.
    int next() { return empty() ? 0 : data_[offset_++]; }
    // The view may be shorter than asked for, and it points into the fuzzer's buffer, so it must
    // not outlive the current input.
    std::string_view text(std::size_t length) {
        const std::size_t n = std::min(length, size_ - std::min(offset_, size_));
        std::string_view t(reinterpret_cast<const char*>(data_ + offset_), n);
        offset_ += n;
        return t;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// Plays and takes back each move in turn, handing the hits from takeAction() to undoAction().
// Without mustRestore, a board that comes back changed is not reported and the next move starts
// from it.
void playEveryMove(AIAgent& agent, const AIAgent::MoveList& moves, int side, bool mustRestore) {
    for (const BackgammonMove& move : moves) {
        const auto board = agent.board;
        const auto bar = agent.bar;
        const HitRecord hits = agent.takeAction(move, side);
        agent.undoAction(move, side, hits);
        if (mustRestore && (agent.board != board || agent.bar != bar)) {
            std::abort();
        }
    }
}

void fuzzPositionId(Bytes& in) {
    const std::string_view id = in.text(notation::kPositionIdLength);
    // Gives 0 to 7, so both sides of the legal 1 to 6 are tried. Braces evaluate from left to
    // right, which fixes the byte each die gets.
    const AIAgent::Dice roll{in.next() % 8, in.next() % 8};
    std::string error;
    if (const auto key = notation::decodePositionKey(id, error)) {
        bgtool::drawBoard(bgtool::tableFromKey(*key));
    }
    const auto position = bgtool::decodePositionId(id, error);
    if (!position) {
        return;
    }
    AIAgent agent;
    const auto rival = agent.rollDiceOver(roll, position->board, position->bar, position->removed);
    playEveryMove(agent, rival, OWNER_RIVAL, true);
    // Drawn separately from the roll, so the dice left to play need not match it.
    AIAgent::Dice remaining;
    for (int n = in.next() % 6; n > 0; --n) {
        remaining.push_back(in.next() % 8);
    }
    const auto user = agent.rollDiceOverForPlayer(roll, remaining, position->board, position->bar,
                                                  position->removed);
    playEveryMove(agent, user, OWNER_USER, true);
}

AIAgent::Stacks rawStacks(Bytes& in, std::size_t count) {
    AIAgent::Stacks stacks(in.next() % 2 == 0 ? count : static_cast<std::size_t>(in.next() % 30));
    for (auto& stack : stacks) {
        // One byte gives both size and owner: 21 makes 21 % 8 = 5 checkers of owner 21 / 8 - 2 =
        // 0. Owners run from -2 to 29.
        const int shape = in.next();
        stack.assign(static_cast<std::size_t>(shape % 8), shape / 8 - 2);
    }
    return stacks;
}

void fuzzRawPosition(Bytes& in) {
    AIAgent agent;
    const auto board = rawStacks(in, 24);
    const auto bar = rawStacks(in, 2);
    const auto removed = rawStacks(in, 2);
    const AIAgent::Dice roll{in.next() % 8, in.next() % 8};
    const int side = in.next() % 4 - 1;
    playEveryMove(agent, agent.rollDiceOver(roll, board, bar, removed), OWNER_RIVAL, false);
    playEveryMove(agent, agent.rollDiceOverForPlayer(roll, roll, board, bar, removed), OWNER_USER,
                  false);
    BackgammonMove wild;
    for (int n = in.next() % 6; n > 0; --n) {
        wild.appendMove({in.next() % 32 - 2, in.next() % 32 - 2, 10, in.next() % 3});
    }
    // The inner call runs first, so the wild move is played and its hits go straight into the
    // undo.
    agent.undoAction(wild, side, agent.takeAction(wild, side));
    agent.canRemovePieceFromBoard(side, in.next() % 9 - 1, in.next() % 30 - 3);
    agent.isValidMove(side, in.next() % 30 - 3, in.next() % 30 - 3);
    AIAgent::MoveList out;
    agent.findMoves({in.next() % 8, in.next() % 8}, in.next() % 4 - 1, wild, out, side);
}

void fuzzTable(Bytes& in) {
    table::board_container table;
    std::vector<std::unique_ptr<table::plain_checker>> checkers;
    for (int n = in.next() % 40; n > 0; --n) {
        // The table gets raw pointers while this vector owns the checkers. Growing the vector
        // moves only the unique_ptrs, so the addresses already handed out stay valid.
        checkers.push_back(std::make_unique<table::plain_checker>(in.next() % 3));
        table.add(checkers.back().get(), static_cast<unsigned>(in.next() % 30));
    }
    // Each pass consumes at least one byte, so the loop ends with the input. The second condition
    // keeps the modulo below from dividing by zero.
    while (!in.empty() && !checkers.empty()) {
        table::checker_handle* checker =
            checkers[static_cast<std::size_t>(in.next()) % checkers.size()].get();
        std::vector<int> dice;
        for (int n = in.next() % 5; n > 0; --n) {
            dice.push_back(in.next() % 8);
        }
        table.move(checker, static_cast<unsigned>(in.next() % 32), dice);
        // Not guarded by is_undo_available(), so undo is also tried with nothing to take back.
        if (in.next() % 4 == 0) {
            table.undo(OWNER_USER);
        }
        table.is_move_available(in.next() % 3);
        table.is_point_available(in.next() % 3, in.next() % 32 - 2);
    }
    // Ends only if every undo shortens the history; one that did not would show up as a hang.
    while (table.is_undo_available(OWNER_USER)) {
        table.undo(OWNER_USER);
    }
    table.current_board_state();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    switch (in.next() % 3) {
        case 0:
            fuzzPositionId(in);
            break;
        case 1:
            fuzzRawPosition(in);
            break;
        default:
            fuzzTable(in);
            break;
    }
    return 0;
}
