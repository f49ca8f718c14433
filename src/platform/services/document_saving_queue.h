#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Saves of the player's documents handed to one writer thread, so that the
// frame never waits for a disk: each save is written there, in the order it
// was handed over, by the same atomic replace as saveDocument (and its
// failures are logged the same way, once per document). Until its write is
// done, a save's content is what readers of the document get
// (queuedDocument), so nobody ever sees an older value.
//
// Whoever reads or writes the documents some other way (a tool or a test
// looking at the files, a process about to end or to be sent away) first
// waits for the queue with flushDocumentSaves.

// One document of a queued write: its full path and its bytes as they go to
// disk.
struct QueuedDocument {
    std::string fullPath;
    std::string data;
};

// Queues an atomic replace of the document at `fullPath`, which keeps the
// content it replaces as the previous generation (document_saving.h).
void saveDocumentInOrder(std::string fullPath, std::string data);

// Queues `write`, run on the writer thread after every write queued before
// it; until it has run, reads see `documents` as their contents. For writes
// that several documents take part in (a journal, then the documents).
void queueDocumentWrites(std::vector<QueuedDocument> documents, std::function<void()> write);

// The content the last queued write still to be done gives `fullPath`.
std::optional<std::string> queuedDocument(const std::string& fullPath);

// The document at `fullPath` as the queued writes leave it: their last
// content for it, else the file (empty when there is none).
std::string readDocumentInOrder(const std::string& fullPath);

// Whether some queued write is not done yet.
bool documentSavesPending();

// Returns once every write queued before the call is done.
void flushDocumentSaves();

}  // namespace engine
