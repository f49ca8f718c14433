/*
 * Supplies a runner whose jobs have finished by the time run() returns.
 */
#include "analysis/background_runner.h"

namespace analysis {

std::unique_ptr<BackgroundRunner> makeBackgroundRunner() {
    return std::make_unique<InlineRunner>();
}

bool backgroundRunnerHasThread() {
    return false;
}

}  // namespace analysis
