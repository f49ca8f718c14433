#pragma once

#include <string>
#include <vector>

#include "rules/network_input_key.h"
#include "sparse_features.h"
#include "td_network.h"

class BoardPosition;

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
void loadKey(BoardPosition& agent, const NetworkInputKey& key);
// True while some checker of one side still has to pass one of the other.
bool keyHasContact(const NetworkInputKey& key);
// False when two positions with the same side on roll cannot both follow
// one move of the other side from one position with one roll: that move
// leaves the side on roll's points of two or more checkers, its borne-off
// count and its bar plus blots as they were (a hit sends a blot to the
// bar), the mover's bar count too, and its pip count but for what bearing
// off with a larger die leaves unused.
// A labelled run keeps only some turns, so two turns of one side can follow
// each other in it; this tells them apart.
bool mayShareTurn(const NetworkInputKey& a, const NetworkInputKey& b);

// Files of labelled positions: an eight-byte tag, then 49 bytes a position
// (the 29 key cells, the five outcomes as little-endian floats). Writing
// replaces the file atomically; reading appends to `out` and refuses a file
// of the wrong tag or a torn one, leaving `out` as it was.
bool writePositions(const std::string& path, const std::vector<LabelledPosition>& positions);
bool readPositions(const std::string& path, std::vector<LabelledPosition>& out);

}  // namespace train
