#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reading a document of the player's that may have been damaged (a storage
// fault, a hand edit, a file cut short by a full disk). Each save keeps the
// content it replaces as the previous generation (document_saving.h); a
// document that does not read is set aside as "<document>.damaged-N" (never
// deleted), the reason goes to the log, and the previous generation takes
// its place when that reads; the player is told once (documentTrouble()).

// Why `bytes` are no sound copy of the document, or nothing when they are.
using DocumentProblem = std::function<std::optional<std::string>(const std::string& bytes)>;

// The bytes to read the document at `fullPath` from: its own when they are
// sound (a save still queued counts as sound), else those of its previous
// generation when that reads, else nothing (the record's defaults). Nothing
// also when there is no document (the first run); an empty file is
// damaged, since no save writes one.
std::optional<std::string> readTrustedDocument(const std::string& fullPath,
                                               const DocumentProblem& problem);

// The name a damaged document at `fullPath` is set aside under: the first of
// "<document>.damaged-1", "-2", ... that is free.
std::string setAsidePath(const std::string& fullPath);

}  // namespace engine
