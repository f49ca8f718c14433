/*
 * Produces repeatable positions for measuring move generation and condenses its results into a
 * signature. movegenSamples records turns from seeded random games; movegenSignature lists the
 * moves for each, plays and takes back every one, and feeds the resulting boards into one running
 * hash.
 */
#include "movegen_sample.h"

#include "platform/services/random.h"
#include "random_game.h"

namespace bgtool {

namespace {

// 64-bit FNV-1a, fed one small number at a time.
class PositionHash {
  public:
    void add(int value) {
        // Going through 32 bits keeps a negative number from filling the upper half with ones.
        hash_ ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
        hash_ *= kPrime;
    }

    // Every stack with its length first, so that no two positions feed the
    // same sequence of numbers.
    void add(const AIAgent::Stacks& stacks) {
        for (const auto& stack : stacks) {
            // Stacks {1},{} feed 1 1 0, while {},{1} feed 0 1 1.
            add(static_cast<int>(stack.size()));
            for (int owner : stack) {
                add(owner);
            }
        }
    }

    std::uint64_t value() const { return hash_; }

  private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash_ = kOffset;
};

}  // namespace

std::vector<MoveGenSample> movegenSamples(std::uint32_t seed, std::size_t count) {
    // This reseeds the shared random source, so its earlier sequence is lost to other users.
    engine::Random::seed(seed);
    std::vector<MoveGenSample> samples;
    const TurnObserver collect = [&samples, count](const TablePosition& position, int side,
                                                   int first, int second) {
        // The last game may go on after enough turns are collected; the surplus is ignored.
        if (samples.size() < count) {
            // Turns of the other side are mirrored, so the side on roll is the rival in each
            // sample.
            samples.push_back(
                {side == OWNER_RIVAL ? position : position.mirrored(), {first, second}});
        }
    };
    while (samples.size() < count) {
        GameOutcome outcome;
        // A result that tests true ends the sampling, so fewer than count samples can come back.
        if (playRandomGame(outcome, collect)) {
            break;
        }
    }
    return samples;
}

MoveGenSignature movegenSignature(const std::vector<MoveGenSample>& samples) {
    AIAgent agent;
    MoveGenSignature signature;
    PositionHash hash;
    for (const MoveGenSample& s : samples) {
        const AIAgent::MoveList moves =
            agent.rollDiceOver(s.roll, s.position.board, s.position.bar, s.position.removed);
        signature.sequences += static_cast<long long>(moves.size());
        for (const BackgammonMove& move : moves) {
            const HitRecord hits = agent.takeAction(move, OWNER_RIVAL);
            hash.add(agent.board);
            hash.add(agent.bar);
            hash.add(agent.removed);
            // Every listed move starts from the same position, so each must be undone, with its
            // own hit record, before the next is played.
            agent.undoAction(move, OWNER_RIVAL, hits);
        }
    }
    signature.positionHash = hash.value();
    return signature;
}

}  // namespace bgtool
