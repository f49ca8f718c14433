#pragma once

#include <functional>

#include "navigation/maker.h"

class TarnBaseLayer;

// What the economy's screens take from other screen folders, set by the app
// at start-up so that the economy links none of them.
struct EconomyLinks {
    // The notice that the credits do not suffice, with its two answers
    // (0: to the market, 1: okay); it removes itself once it has answered.
    navigation::Maker<TarnBaseLayer*(std::function<void(int answer)> onAnswer)> noMoneyPopup{
        "no-money notice"};

    static EconomyLinks& installed();
};
