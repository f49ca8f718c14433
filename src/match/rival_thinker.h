#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rules/ai_agent.h"

// The computer's choice of move, worked out on a thread of its own while
// its dice tumble, so that no frame waits for the network. The worker has
// its own opponent (the same network, loaded there) and works on a copy of
// the position; it draws no random number, so the dice and the near-tie
// coin stay on the main thread, in the order a match always draws them.
//
// The choice is taken at a fixed moment of the match (when the dice have
// landed), waited for there if the worker is late, so a match plays the
// same frames whatever the machine's speed.

// One decision: the position as the table reads it out, the two dice in
// the order the move is asked for, and the opponent's level.
struct RivalQuestion {
    AIAgent::Stacks board;
    AIAgent::Stacks hits;
    AIAgent::Stacks collected;
    AIAgent::Dice dice;
    int level = 0;

    bool operator==(const RivalQuestion&) const = default;
};

// The legal moves of the question and the choice among them by the
// policy of its level (none for a level without one), before the coin.
AIAgent::MoveChoice chooseRivalMove(AIAgent& agent, const RivalQuestion& question);

class RivalThinker {
  public:
    explicit RivalThinker(const std::string& checkpoint);
    // Waits for a choice under way; nothing is delivered after it.
    ~RivalThinker();
    RivalThinker(const RivalThinker&) = delete;
    RivalThinker& operator=(const RivalThinker&) = delete;

    // Starts on the questions, in turn, replacing those not taken: the
    // ones the match may ask when the choice is taken (a roll's two dice in
    // either landing order).
    void ask(std::vector<RivalQuestion> questions);
    // The choice for `question`, waiting for it if need be, when it is one
    // of the questions asked; nothing for any other (the position changed
    // since) or when nothing was asked. Either way the questions are used up.
    std::optional<AIAgent::MoveChoice> take(const RivalQuestion& question);

  private:
    void work(std::string checkpoint);
    // The next question asked and not answered yet, under the lock.
    std::size_t firstUnanswered() const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RivalQuestion> asked_;
    std::vector<std::optional<AIAgent::MoveChoice>> answers_;
    // Counts the askings, so that an answer to questions replaced or given
    // up since is dropped.
    unsigned long long asking_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};
