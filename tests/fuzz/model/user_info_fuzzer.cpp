/*
 * Loads the player from fuzzer bytes, checks a save and reload, then spends credits and finishes a
 * round.
 */
#include "fuzz_support.h"
#include "model/user_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("user_info.json", data, size, true);
    model::user_info user;
    user.level_info();
    user.avatar_name();
    user.save();
    const model::user_info again;
    require(again.credits == user.credits && again.name == user.name &&
            again.avatar == user.avatar && again.level == user.level &&
            again.total_exp == user.total_exp);
    // Takes just over half: 100 credits change by -51, and the floor must still hold.
    user.update_credits(-static_cast<long>(user.credits) / 2 - 1);
    require(user.credits >= model::user_info::kCreditFloor);
    user.user_finished_round(USER_WON_GAMMON, 1.5f, 2);
    return 0;
}
