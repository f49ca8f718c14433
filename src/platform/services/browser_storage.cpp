#include "platform/services/browser_storage.h"

#include <emscripten.h>

#include <cstdint>

namespace {

// FS.syncfs(false) writes every change of the mounted folder since the last
// call in one IndexedDB transaction.
EM_JS(void, storeDataFolder, (int done), {
    FS.syncfs(
        false, function(error) {
            if (error && Module["onStorageFailure"]) Module["onStorageFailure"](String(error));
            if (!error && Module["onStored"]) Module["onStored"]();
            dynCall("v", done, []);
        });
});

}  // namespace

namespace engine::browser_storage {

void store(void (*done)()) {
    // A function's address is its index in the module's table, which the
    // callback calls through.
    storeDataFolder(static_cast<int>(reinterpret_cast<std::intptr_t>(done)));
}

}  // namespace engine::browser_storage
