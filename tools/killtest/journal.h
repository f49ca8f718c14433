#pragma once

#include <map>
#include <string>
#include <vector>

namespace killtest {

// The save journal (see save_journal.cpp). The kill test adds its own
// lines: "P <n>" before it starts process n, and "D"/"F" for a save a
// killed process left in flight, once the document shows how it ended.
void appendToJournal(const std::string& path, const std::string& line);
// A "B" and a "D" line for a document the kill test itself put in place.
void journalDocument(const std::string& path, const std::string& name, const std::string& bytes);

struct Save {
    std::string name;
    std::string bytes;
};

struct SaveHistory {
    // Completed replacements, in the order they happened.
    std::vector<Save> completed;
    // Replacements begun and not (yet) known to have ended, by document.
    std::map<std::string, std::string> inFlight;
    // The last completed bytes of every document ever saved.
    std::map<std::string, std::string> last;
    // Processes stopped in the middle of a save ("S" lines).
    int stalls = 0;
};

// Reads the lines written since `offset` (whole lines only) into history
// and moves the offset past them.
void readJournal(const std::string& path, std::size_t& offset, SaveHistory& history);

}  // namespace killtest
