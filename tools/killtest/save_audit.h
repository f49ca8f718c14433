#pragma once

#include <string>
#include <vector>

#include "journal.h"

namespace killtest {

struct SaveAudit {
    int matchesClosed = 0;
    int matchesWon = 0;
    std::vector<std::string> faults;
};

// Goes through every completed save in order and checks the player's
// belongings against the matches that were played: experience, statistics,
// owned items and the market's checked level never go down; every match
// (from the save that opens it to the one that closes it) takes its stake
// once, pays a win once, grants the experience of each of its rounds once
// and counts each round and a win once in the statistics; credits change in
// no other way.
SaveAudit auditSaves(const std::vector<Save>& saves);

}  // namespace killtest
