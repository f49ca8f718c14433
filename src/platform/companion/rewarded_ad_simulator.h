#pragma once

#include <functional>
#include <memory>

namespace companion {

// Runs a callback once after a delay, on the main thread.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void after(float seconds, std::function<void()> callback) = 0;
};

// The modal screen of a video that is playing.
class AdCountdownView {
  public:
    virtual ~AdCountdownView() = default;
    // Once per second while the video plays, first with its full length.
    virtual void showCountdown(int secondsLeft) = 0;
    virtual void hideCountdown() = 0;
};

// A stand-in for the ad network: a video becomes available a while after
// start, showing it plays a countdown and pays the reward, and the next video
// becomes available a while later.
class RewardedAdSimulator {
  public:
    struct Timing {
        float firstLoadSeconds = 3.0f;
        float reloadSeconds = 8.0f;
        int videoSeconds = 5;
    };
    struct Events {
        std::function<void()> loaded;
        std::function<void()> rewarded;
    };

    RewardedAdSimulator(Timing timing, Timer& timer, AdCountdownView& view, Events events);
    RewardedAdSimulator(const RewardedAdSimulator&) = delete;
    RewardedAdSimulator& operator=(const RewardedAdSimulator&) = delete;

    // Starts loading the first video.
    void start();
    bool isAvailable() const { return state_ == State::Available; }
    // Plays the available video; ignored when none is available.
    void show();

  private:
    enum class State { Idle, Loading, Available, Playing };

    void loadAfter(float seconds);
    void tick(int secondsLeft);
    // Runs `step` later unless this simulator has been destroyed meanwhile.
    void later(float seconds, std::function<void()> step);

    Timing timing_;
    Timer& timer_;
    AdCountdownView& view_;
    Events events_;
    State state_ = State::Idle;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace companion
