/*
 * Works out the rival's move on a worker thread that owns its own agent. The main thread hands
 * over questions with ask() and collects one result with take(). Questions, answers, the asking
 * number and the stop flag are shared under one mutex, and one condition variable signals changes
 * in both directions. The worker computes with the mutex released, so afterwards it compares
 * asking numbers to see whether its result is still wanted.
 */
#include "match/rival_thinker.h"

#include <algorithm>
#include <utility>

#include "table/owner_id.h"

namespace {

// How far below the best rating the weaker levels may still take the
// second best, by level.
constexpr float NEAR_TIE_LEVEL_0 = 0.03f;
constexpr float NEAR_TIE_LEVEL_1 = 0.015f;

}  // namespace

AIAgent::MoveChoice chooseRivalMove(AIAgent& agent, const RivalQuestion& question) {
    const AIAgent::MoveList moves =
        agent.rollDiceOver(question.dice, question.board, question.hits, question.collected);
    AIAgent::MoveChoice choice;
    if (moves.empty()) return choice;
    switch (question.level) {
        case 0:
        case 1:
            return agent.chooseThresholdedConsideringIncludedRules(
                moves, question.board, question.hits, question.collected, question.dice,
                OWNER_RIVAL, question.level == 0 ? NEAR_TIE_LEVEL_0 : NEAR_TIE_LEVEL_1);
        case 2:
            choice.best = agent.getActionConsideringIncludedRules(moves, question.board,
                                                                  question.hits, question.collected,
                                                                  question.dice, OWNER_RIVAL);
            return choice;
        default:
            return choice;
    }
}

// worker_ is the last member declared, so the mutex, the lists and the flags exist before the
// thread starts to use them.
RivalThinker::RivalThinker(const std::string& checkpoint)
    : worker_([this, checkpoint] { work(checkpoint); }) {}

RivalThinker::~RivalThinker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void RivalThinker::ask(std::vector<RivalQuestion> questions) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // answers_ keeps the length of asked_, and an index means the same question in both.
        answers_.assign(questions.size(), std::nullopt);
        asked_ = std::move(questions);
        ++asking_;
    }
    changed_.notify_all();
}

std::optional<AIAgent::MoveChoice> RivalThinker::take(const RivalQuestion& question) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::optional<AIAgent::MoveChoice> choice;
    const auto found = std::find(asked_.begin(), asked_.end(), question);
    if (found != asked_.end()) {
        const auto index = static_cast<std::size_t>(found - asked_.begin());
        // Questions are answered in list order, so waiting for the second of two also waits for
        // the first.
        changed_.wait(lock, [&] { return answers_[index].has_value(); });
        choice = std::move(answers_[index]);
    }
    asked_.clear();
    answers_.clear();
    // A choice still being made is dropped when it comes.
    ++asking_;
    return choice;
}

std::size_t RivalThinker::firstUnanswered() const {
    std::size_t index = 0;
    while (index < answers_.size() && answers_[index]) ++index;
    return index;
}

void RivalThinker::work(std::string checkpoint) {
    // Loaded here, so that the match's creation does not wait for it.
    AIAgent agent;
    agent.initWithCheckpoint(checkpoint);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || firstUnanswered() < asked_.size(); });
        // Tested before the index is used: a stop can wake the worker with nothing left to answer,
        // and asked_[index] would then be out of range.
        if (stopping_) return;
        const std::size_t index = firstUnanswered();
        // Copied, because ask() or take() may replace asked_ while the lock is released.
        const RivalQuestion question = asked_[index];
        const unsigned long long asking = asking_;
        lock.unlock();
        AIAgent::MoveChoice choice = chooseRivalMove(agent, question);
        lock.lock();
        // With another asking number, index may point at a different question or past the end of
        // answers_.
        if (asking != asking_) continue;
        answers_[index] = std::move(choice);
        changed_.notify_all();
    }
}
