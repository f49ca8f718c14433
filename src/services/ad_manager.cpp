#include "services/ad_manager.h"

#include "platform/companion/bridge_methods.h"
#include "platform/companion/method_table.h"

namespace {

// A copy runs, so the callable may replace itself (a scene change inside the
// callback) without destroying the code that is running.
void runInstalled(std::function<void()> AdManager::*slot) {
    const std::function<void()> callable = AdManager::getInstance().*slot;
    if (callable) callable();
}

companion::Method asNativeMethod(void (*callback)()) {
    return [callback](const companion::Arguments&) {
        callback();
        return companion::Value{};
    };
}

}  // namespace

AdManager& AdManager::getInstance() {
    static AdManager instance;
    return instance;
}

AdManager::AdManager() {
    bindCallbacks();
}

void AdManager::bindCallbacks() {
    companion::nativeMethods().add(companion::kRewardedOnReward,
                                   asNativeMethod(&tpm_rewardedOnReward));
    companion::nativeMethods().add(companion::kRewardedOnLoad, asNativeMethod(&tpm_rewardedOnLoad));
}

extern "C" void tpm_rewardedOnReward() {
    runInstalled(&AdManager::onReward);
}

extern "C" void tpm_rewardedOnLoad() {
    runInstalled(&AdManager::onLoad);
}
