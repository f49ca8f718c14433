#pragma once

#include <functional>
#include <memory>

namespace analysis {

// Runs the analyser's work away from the frame loop. The desktop hands it to
// one worker thread; the browser has no threads and runs it at once.
class BackgroundRunner {
  public:
    virtual ~BackgroundRunner() = default;
    // Runs `job` after every job handed over before it has run, except that
    // a job still waiting when a newer one comes is dropped: only the latest
    // question is worth an answer. Destroying the runner waits for the job
    // running, and drops the one waiting.
    virtual void run(std::function<void()> job) = 0;
};

// Runs every job at once, in the caller's thread.
class InlineRunner : public BackgroundRunner {
  public:
    void run(std::function<void()> job) override { job(); }
};

// The runner of this build: a worker thread where there are threads.
std::unique_ptr<BackgroundRunner> makeBackgroundRunner();
// Whether that runner works on a thread of its own (not in the browser).
bool backgroundRunnerHasThread();

}  // namespace analysis
