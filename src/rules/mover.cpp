/*
 * Links the strategies in order of priority: first added, first asked.
 */
#include "rules/mover.h"

Mover::Mover() {
    head_.add(&removeChecker_);
    head_.add(&playHitter_);
    head_.add(&playBig_);
    head_.add(&playAny_);
}
