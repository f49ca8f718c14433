/*
 * Turns typed analytics and advert calls into companion calls, packing the arguments into a list
 * in the order the companion expects.
 */
#include "services/tpm.h"

#include "services/companion_call.h"

namespace tpm {

using services::callCompanion;

void logGameStart(int finishPoint) {
    callCompanion(companion::kLogGameStart, {finishPoint});
}

void logGameEnd(int won, int finishPoint) {
    callCompanion(companion::kLogGameEnd, {won, finishPoint});
}

void logItemPurchase(int item) {
    callCompanion(companion::kLogItemPurchase, {item});
}

// The companion's method takes the amount last, after the three texts.
void logSource(const std::string& currency, int amount, const std::string& source,
               const std::string& detail) {
    callCompanion(companion::kLogSource, {currency, source, detail, amount});
}

void logSink(const std::string& currency, int amount, const std::string& sink,
             const std::string& detail) {
    callCompanion(companion::kLogSink, {currency, sink, detail, amount});
}

void showRewardedAd() {
    callCompanion(companion::kShowRewardedAd);
}

bool isRewardedAvailable() {
    const auto answer = callCompanion(companion::kIsRewardedAdAvailable);
    // The answer may be absent or hold another type; get_if then leaves a null pointer instead of
    // throwing, and the result is false. Only a bool that is true gives true.
    const bool* available = answer ? std::get_if<bool>(&*answer) : nullptr;
    return available && *available;
}

}  // namespace tpm
