#pragma once

#include <string>
#include <vector>

#include "rules/network_input_key.h"
#include "sparse_features.h"
#include "td_network.h"

class AIAgent;

namespace train {

// A position with the side on roll (the key's last cell) and the rival's
// five outcome chances from a search.
struct LabelledPosition {
    NetworkInputKey key;
    Outcomes outcomes{};
};

// The network inputs of a key's position, equal to encodeSparse of the
// position it was taken from.
SparseFeatures encodeKey(const NetworkInputKey& key);
// Puts the key's position on the agent's board (the side on roll is the
// key's last cell).
void loadKey(AIAgent& agent, const NetworkInputKey& key);
// True while some checker of one side still has to pass one of the other.
bool keyHasContact(const NetworkInputKey& key);

// Files of labelled positions: an eight-byte tag, then 49 bytes a position
// (the 29 key cells, the five outcomes as little-endian floats). Writing
// replaces the file atomically; reading appends to `out` and refuses a file
// of the wrong tag or a torn one, leaving `out` as it was.
bool writePositions(const std::string& path, const std::vector<LabelledPosition>& positions);
bool readPositions(const std::string& path, std::vector<LabelledPosition>& out);

}  // namespace train
