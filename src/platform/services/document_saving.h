#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Saving the player's documents. A save that fails (a read-only data
// folder, a full disk) changes nothing stored and the game carries on; the
// log says why once, when saves of that document start failing, and again
// only after one of them has succeeded in between. A game that saves every
// few moments on a full disk keeps a readable log.

// Whether a replace keeps the document's present content as its previous
// generation ("<document>.prev" beside it), the copy a damaged document is
// restored from.
enum class KeepPrevious { No, Yes };

// Replaces the document at `fullPath` atomically; false when it could not.
// With KeepPrevious::Yes the content it replaces first becomes the previous
// generation, by the same atomic replace, so a kill at any instant leaves
// the previous generation and the document each old or new, never torn.
bool saveDocument(const std::string& fullPath, std::string_view data,
                  KeepPrevious keep = KeepPrevious::No);

// The previous generation of the document at `fullPath`.
std::string previousGenerationPath(const std::string& fullPath);

// Tells the log about the outcome of one write of `fullPath` made some other
// way (an append): `error` is empty when it succeeded.
void noteDocumentWrite(const std::string& fullPath, const std::error_code& error);

// What the player is to be told about the documents: how many were found
// damaged since the start (trusted_document.h), and whether the latest
// write of any document failed (saving stopped; the next write that lands
// means it works again).
struct DocumentTrouble {
    int unreadable = 0;
    bool savingFails = false;
};
DocumentTrouble documentTrouble();

// Counts one document found damaged.
void noteUnreadableDocument();

// Called on the main thread whenever the documents may have had news: after
// a save was queued (its outcome follows on the writer thread) and after a
// damaged document was found. Nothing when empty.
void setDocumentActivityListener(std::function<void()> listener);
void tellDocumentActivity();

// Forgets which documents are failing and the damaged ones found (tests).
void resetDocumentWriteFailures();

}  // namespace engine
