#pragma once

namespace shell {

// Closes the saved match and writes the documents of a fresh one, so the
// next match starts from the opening position with a newly drawn opponent.
void reset_saved_match();

}  // namespace shell
