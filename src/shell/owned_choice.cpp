/*
 * Turns stored ids into list positions and back, with the first entry as the fallback. owned_id()
 * chains the other three: offered() makes the list non-empty, which id_at() relies on.
 */
#include "shell/owned_choice.h"

#include <algorithm>

#include "platform/engine/ui/utf8_text.h"

namespace owned_choice {

std::vector<int> offered(const std::vector<int>& owned, int defaultId) {
    return owned.empty() ? std::vector<int>{defaultId} : owned;
}

int index_of(const std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

int id_at(const std::vector<int>& ids, int index) {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < ids.size();
    return ids[inside ? static_cast<std::size_t>(index) : 0];
}

int owned_id(const std::vector<int>& owned, int id, int defaultId) {
    const std::vector<int> ids = offered(owned, defaultId);
    return id_at(ids, index_of(ids, id));
}

std::string edited_name(const std::string& text, const std::string& emptyName) {
    // The cut comes before the blank test, so ten spaces followed by letters still give emptyName.
    const std::string name(engine::utf8::prefix(text, kNameLength));
    const bool blank = name.find_first_not_of(" \t") == std::string::npos;
    return blank ? emptyName : name;
}

}  // namespace owned_choice
