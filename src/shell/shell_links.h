#pragma once

#include <functional>

#include "navigation/maker.h"

namespace engine {
class Button;
}  // namespace engine

class TarnBaseLayer;

// What the shell's screens take from other screen folders, set by the app at
// start-up so that the shell links none of them. What is not set does
// nothing (and says so in the log).
struct ShellLinks {
    using OnClick = std::function<void(engine::Button*)>;

    // Closes the saved match and writes the documents of a fresh one; the
    // splash calls it when it opens the menu.
    std::function<void()> resetSavedMatch;
    // Whether a match is open and the splash resumes it; unset, the
    // saved-match flag alone tells.
    std::function<bool()> isMatchOpen;
    // The statistics layer the menu lays over itself; its buttons report to
    // onClick (its close button with tag 15).
    navigation::Maker<TarnBaseLayer*(OnClick onClick)> statisticsScreen{"statistics screen"};

    static ShellLinks& installed();
};
