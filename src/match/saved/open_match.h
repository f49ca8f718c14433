#pragma once

// Whether a match is open and must be resumed at the next start.
namespace saved_match {

// The saved-match flag when it reads. When it is missing or does not read
// (damaged, emptied, half written), the match documents decide first: a
// match in progress that they hold soundly is open, so that a lost flag
// never drops it (nor charges a new stake for it), and that is logged;
// otherwise the flag's previous version, when it reads, else no open match
// (a new install has no documents at all).
bool is_match_open();

}  // namespace saved_match
