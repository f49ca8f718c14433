#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>

#include "td_network.h"

namespace train {

struct TrainerSettings {
    int hidden = 128;
    float alpha = 0.1f;        // learning rate of the first game
    float alphaFinal = 0.02f;  // reached after alphaDecayGames, then kept
    long alphaDecayGames = 500000;
    std::uint32_t seed = 1;
    // Also learn every step on the mirrored position with mirrored targets.
    bool mirror = false;
};

// TD(0) self-play: both sides play the move of best money equity for
// themselves by the current network, and after every move the network's
// estimate of the previous position is moved towards that of the new one;
// the final position is moved towards the game's actual outcome.
class SelfPlayTrainer {
  public:
    explicit SelfPlayTrainer(const TrainerSettings& settings);

    // Plays and learns from one game; returns the number of moves played.
    int playGame();
    // Plays `threads` x `gamesPerThread` games at once, all rated by the
    // network as it stands, and adds up what each thread learned, in thread
    // order; each game's dice come from the seed and the game's number, so a
    // round is reproducible. Returns the moves played.
    long playRound(int threads, int gamesPerThread);

    long gamesPlayed() const { return gamesPlayed_; }
    const TdNetwork& network() const { return network_; }
    const TrainerSettings& settings() const { return settings_; }
    float currentAlpha() const;
    // Replaces the learning-rate schedule and the mirroring, e.g. to anneal
    // a resumed run.
    void reschedule(float alpha, float alphaFinal, long alphaDecayGames, bool mirror);

    // Everything needed to continue exactly where training stopped.
    bool saveCheckpoint(const std::string& path) const;
    bool loadCheckpoint(const std::string& path);

  private:
    // One TD step of `net` on `x` towards `target` (and on the mirror image
    // when mirroring), added to `into`.
    void learnStep(const TdNetwork& net, const SparseFeatures& x, const Outcomes& target,
                   float alpha, TdNetwork& into) const;

    TrainerSettings settings_;
    TdNetwork network_;
    std::mt19937 dice_;
    long gamesPlayed_ = 0;
};

}  // namespace train
