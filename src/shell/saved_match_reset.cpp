/*
 * Stores the saved game as inactive, then has a new match written from what get_ugi returns.
 */
#include "shell/saved_match_reset.h"

#include "match/saved/saved_match_documents.h"
#include "model/saved_game_data.h"
#include "model/user_gen_info.h"

namespace shell {

void reset_saved_match() {
    model::saved_game_data flag;
    flag.active = false;
    flag.save();
    saved_match::save_new_match(tests::get_ugi());
}

}  // namespace shell
