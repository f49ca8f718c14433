#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Timed callbacks, by target and key. Nodes schedule through Node::schedule;
// anything else may use its own address as the target.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr int kRepeatForever = -1;

    static Scheduler& getInstance();

    // First call after `delay` (or after `interval` when delay is 0), then
    // every `interval` seconds (every frame for 0), `repeat` more times. The
    // callback receives the seconds since its previous call. The same key on
    // the same target replaces the earlier schedule.
    void schedule(Callback callback, const void* target, float interval, int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void update(float dt);
    // Seconds until the next callback is due; 0 when some callback runs every
    // frame; a negative value when nothing is scheduled (or all is paused).
    double secondsUntilNextTimer() const;

  private:
    struct Timer {
        Callback callback;
        const void* target = nullptr;
        std::string key;
        float interval = 0;
        int repeat = kRepeatForever;
        float delay = 0;
        bool paused = false;
        bool cancelled = false;
        bool started = false;  // the first call (after the delay) has happened
        int calls = 0;
        float elapsed = 0;
        float sinceLastCall = 0;
        float nextDue() const;
    };

    Scheduler() = default;
    void fire(Timer& timer, float dt);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
