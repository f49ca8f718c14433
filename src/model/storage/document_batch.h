#pragma once

#include <optional>
#include <string>
#include <vector>

// Changes to several documents that must land together: a match's start
// (counted, opened, its stake taken) or its end (paid, closed). While a
// batch is open on a thread, the documents that thread writes are held in
// memory (and read back as written); when the outermost batch closes, the
// final bytes of all of them are first written to one journal document,
// then each document is replaced, then the journal is emptied, all three as
// one job of the document writer thread, in order with the other saves, and
// reads see the batch's documents from the moment it closes. An app killed
// at any point leaves either the old documents or a journal that the next
// start applies in full (finish_pending_saves), never a mix.
namespace storage {

// The journal's name in the writable directory.
inline constexpr const char* kPendingSavesDocument = "pending_saves.json";

// One document as the journal records it: its name in the writable directory
// and its bytes as they go to disk (already scrambled where scrambled).
struct pending_save {
    std::string file;
    std::string bytes;
};

// Opens a batch for its lifetime; a batch opened inside another joins it.
class document_batch {
  public:
    document_batch();
    ~document_batch();
    document_batch(const document_batch&) = delete;
    document_batch& operator=(const document_batch&) = delete;
};

// At start-up, before any document is read: replaces each document a
// journal left behind records with its recorded bytes, then empties the
// journal. A journal that cannot be read whole is emptied and logged, and
// the documents stay as they are.
void finish_pending_saves();

// The journal's text for the saves (hex-encoded bytes, so that scrambled
// documents survive any JSON reader unchanged).
std::string pending_saves_text(const std::vector<pending_save>& saves);

// The saves a journal text lists; nothing when the text is not a whole journal.
std::optional<std::vector<pending_save>> parse_pending_saves(const std::string& text);

namespace detail {

// True when a batch is open on this thread and now holds the document.
bool hold(const std::string& file, const std::string& bytes);

// The held bytes of the document, when a batch on this thread holds it.
std::optional<std::string> held(const std::string& file);

}  // namespace detail

}  // namespace storage
