#pragma once

#include <string>
#include <vector>

// The settings screen's choices among the items the player owns. A list is
// never read outside its bounds: an empty owned list offers the default item
// alone, and a stored choice the player does not own starts at the first
// owned item.
namespace owned_choice {

// The owned ids, or the default id alone when the list is empty.
std::vector<int> offered(const std::vector<int>& owned, int defaultId);

// The position of id in the list, or 0 when it is not there.
int index_of(const std::vector<int>& ids, int id);

// The id at index, or the first id when the index is outside the list; the
// list must not be empty (offered() never is).
int id_at(const std::vector<int>& ids, int index);

// The stored choice when the player owns it, otherwise the first owned id
// (the default id when nothing is owned).
int owned_id(const std::vector<int>& owned, int id, int defaultId);

// The name field holds at most this many letters (code points).
inline constexpr int kNameLength = 10;

// The name kept when the field is closed: the text cut to NAME_LENGTH
// letters, or `emptyName` when nothing but spaces is left.
std::string edited_name(const std::string& text, const std::string& emptyName);

}  // namespace owned_choice
