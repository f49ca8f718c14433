/*
 * Appends to and reads a text journal of document saves. A "B" line puts a save in flight with its
 * bytes, "D" moves it to the completed ones and "F" drops it. The reader keeps a byte offset
 * between calls, so it can follow the journal while another process is still appending to it.
 */
#include "journal.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace killtest {

namespace {

// Only lower-case digits count, which is what toHex writes.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// False when the text is no whole hex string (a line cut short).
bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        // "41" gives 4 * 16 + 1 = 65, the letter A.
        out += static_cast<char>(high * 16 + low);
    }
    return true;
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // char may be signed, and a byte such as 0xe9 would then give a negative index; unsigned,
        // it yields 14 and 9, written "e9".
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// One line: "B <name> <hex>", "D <name>", "F <name>", "S" or "P <n>".
void take(std::string_view line, SaveHistory& history) {
    if (line.empty()) return;
    const char kind = line[0];
    const std::size_t nameStart = line.find(' ');
    // In "B a.json 7b7d" the spaces are at 1 and 8, so the name has 8 - 1 - 1 = 6 characters. "D
    // a.json" has no second space, and the name runs to the end.
    const std::size_t nameEnd =
        nameStart == std::string_view::npos ? nameStart : line.find(' ', nameStart + 1);
    const std::string name(nameStart == std::string_view::npos
                               ? std::string_view()
                               : line.substr(nameStart + 1, nameEnd == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : nameEnd - nameStart - 1));
    switch (kind) {
        case 'B': {
            // A line whose text is cut short is no save.
            std::string bytes;
            if (nameEnd == std::string_view::npos ||
                !fromHex(std::string(line.substr(nameEnd + 1)), bytes)) {
                return;
            }
            // A second "B" for the same document replaces the first.
            history.inFlight[name] = std::move(bytes);
            break;
        }
        case 'D': {
            const auto begun = history.inFlight.find(name);
            // Without its "B" line the bytes are unknown, so such a "D" is ignored.
            if (begun == history.inFlight.end()) return;
            history.completed.push_back({name, begun->second});
            history.last[name] = begun->second;
            // Erased last, because begun is still read by the two lines above.
            history.inFlight.erase(begun);
            break;
        }
        case 'F':
            history.inFlight.erase(name);
            break;
        case 'S':
            ++history.stalls;
            break;
        // "P" lines only mark process starts and change nothing in the history.
        default:
            break;
    }
}

}  // namespace

void appendToJournal(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // On a line of its own even after a line the killed process cut short.
    out << '\n' << line << '\n';
}

void journalDocument(const std::string& path, const std::string& name, const std::string& bytes) {
    // The order matters: "D" takes its bytes from the "B" before it.
    appendToJournal(path, "B " + name + " " + toHex(bytes));
    appendToJournal(path, "D " + name);
}

void readJournal(const std::string& path, std::size_t& offset, SaveHistory& history) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    // tellg gives -1 for a journal that cannot be opened; as 0 it leads to the return below.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (size <= offset) return;
    std::string text(size - offset, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const std::size_t whole = text.rfind('\n');
    if (whole == std::string::npos) return;
    // The offset stops behind the last newline. If 50 new bytes follow offset 100 and their last
    // newline is at index 39, it becomes 140, and the 10 bytes of the unfinished line are read
    // again next time.
    offset += whole + 1;
    std::size_t start = 0;
    for (std::size_t end; start <= whole && (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        // The blank lines that appendToJournal's leading newline creates are dropped by take.
        take(std::string_view(text).substr(start, end - start), history);
    }
}

}  // namespace killtest
