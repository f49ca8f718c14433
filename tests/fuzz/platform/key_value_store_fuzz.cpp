#include <cstdlib>

#include "fuzz_workspace.h"
#include "platform/services/user_default.h"

// A damaged or hostile "UserDefault.json": reading any key gives a value or
// its default, and the store stays usable: what is set afterwards reads back
// after a reload.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform_fuzzing::storeDocument("UserDefault.json", data, size);
    auto& store = engine::UserDefault::getInstance();
    store.reload();
    store.getBoolForKey("music", true);
    store.getIntegerForKey("launches", 3);
    store.getStringForKey("language", "en");
    store.setIntegerForKey("launches", 41);
    store.setStringForKey("name", std::string("A\0b", 3));
    store.deleteValueForKey("music");
    store.reload();
    if (store.getIntegerForKey("launches") != 41 ||
        store.getStringForKey("name") != std::string("A\0b", 3) ||
        !store.getBoolForKey("music", true)) {
        std::abort();
    }
    return 0;
}
