#pragma once

class AIAgent;

// The opponent's own judgement of a position when no network could be
// loaded: a small hand-weighted evaluation of pip counts, exposed blots,
// made points, primes and checkers on the bar. Returns the value for the
// rival in 0..1 (0.5 even), on the same scale as the network's output.
float fallbackRivalValue(const AIAgent& agent, int sideToMove);
