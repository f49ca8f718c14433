#pragma once

// Whether a match is open and must be resumed at the next start.
namespace saved_match {

// The saved-match flag when it can be read; no flag, or an empty one, is no
// open match. When its text cannot be read as the flag (damaged, half
// written), the match documents decide: a match in progress that they hold
// soundly is open, so that a lost flag never drops it (nor charges a new
// stake for it); documents that hold only a match never begun, or that do
// not read soundly, mean no open match. Either way the reason is logged.
bool is_match_open();

}  // namespace saved_match
