#pragma once

#include <memory>

namespace review {
class MatchReviews;
}

namespace app {

// The reviews of the recorded matches, worked out by the coach on its own
// worker while the game runs: installed for the screens while this lives,
// polled on the engine's scheduler only while a review runs or waits.
class BackgroundReviews {
  public:
    BackgroundReviews();
    ~BackgroundReviews();
    BackgroundReviews(const BackgroundReviews&) = delete;
    BackgroundReviews& operator=(const BackgroundReviews&) = delete;

    // Reviews every finished match without a kept review (at start-up, once
    // the saves a kill interrupted are finished).
    void start();

    // A match has ended: once it is filed (the end screen is made just
    // before), the installed reviews look for it. Nothing when none are
    // installed (tests, tools).
    static void matchEnded();

  private:
    std::unique_ptr<review::MatchReviews> reviews_;
};

}  // namespace app
