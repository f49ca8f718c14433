#pragma once

namespace engine::browser_storage {

// The data folder of the browser build lives in memory and is kept in the
// browser's persistent storage (IndexedDB). This stores the folder as it is
// now, in one storage transaction, so a page closed or killed at any moment
// leaves the stored folder as it was before or after the transaction, never
// a mix. `done` runs on the main thread once the transaction is over,
// stored or not; a storage that refuses (a private window, a full disk) is
// told to the page, which says once that progress will not be kept.
void store(void (*done)());

}  // namespace engine::browser_storage
