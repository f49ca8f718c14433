/*
 * Holds the one EconomyLinks object, built on the first call and shared by its callers.
 */
#include "economy/screen_parts/economy_links.h"

EconomyLinks& EconomyLinks::installed() {
    static EconomyLinks links;
    return links;
}
