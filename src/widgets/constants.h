#pragma once

// Values the screens share that follow the player's settings.
namespace constants {

// Seconds one checker step takes at a speed setting: 0 slow, 1 normal,
// 2 fast. A value outside that range (a damaged preference) plays at normal
// speed.
float get_anim_time(int index);

}  // namespace constants
