#pragma once

#include <string>
#include <vector>

#include "journal.h"

namespace killtest {

struct SaveAudit {
    int matchesClosed = 0;
    int matchesWon = 0;
    int roundsAudited = 0;
    // Saves of several documents together (journals of pending saves).
    int batches = 0;
    std::vector<std::string> faults;
};

// Goes through every completed save in order and checks the player's
// belongings against the matches that were played: experience, statistics,
// owned items and the market's checked level never go down; every match
// (from the change that opens it to the one that closes it) is counted
// once, takes its stake once, pays a win once, grants the experience of
// each of its rounds once in all (however the grants are saved together)
// and counts each round and a win once in the statistics; credits,
// experience and the counts change in no other way. A batch of saves
// counts once, from its journal, however often its documents land.
SaveAudit auditSaves(const std::vector<Save>& saves);

}  // namespace killtest
