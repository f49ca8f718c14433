/*
 * Ties each preference to its key in one table that the constructor and save() both use, so a
 * preference missing from it is neither loaded nor stored.
 */
#include "model/pref_data.h"

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "pref_data.json";
// A stored speed of 3 is outside its bounds and leaves the default of 1.
const json::fields<pref_data, 8> kFields{{
    {"sound_on", &pref_data::sound_on},
    {"music_on", &pref_data::music_on},
    {"direction_lr", &pref_data::direction_lr},
    // The three animation speeds.
    {"speed", &pref_data::speed, json::bounds{0, 2}},
    {"die", &pref_data::die},
    {"checker", &pref_data::checker},
    {"board", &pref_data::board},
    {"hints_off", &pref_data::hints_off},
}};

}  // namespace

pref_data::pref_data() {
    json::load_record(*this, kDocument, kFields);
}

void pref_data::save() const {
    json::save_record(*this, kDocument, kFields);
}

}  // namespace model
