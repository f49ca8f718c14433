#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Saving the player's documents. A save that fails (a read-only data
// folder, a full disk) changes nothing stored and the game carries on; the
// log says why once, when saves of that document start failing, and again
// only after one of them has succeeded in between. A game that saves every
// few moments on a full disk keeps a readable log.

// Replaces the document at `fullPath` atomically; false when it could not.
bool saveDocument(const std::string& fullPath, std::string_view data);

// Tells the log about the outcome of one write of `fullPath` made some other
// way (an append): `error` is empty when it succeeded.
void noteDocumentWrite(const std::string& fullPath, const std::error_code& error);

// Forgets which documents are failing (tests).
void resetDocumentWriteFailures();

}  // namespace engine
