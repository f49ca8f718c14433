#pragma once

// Every timed action, by family. Timed actions: every `create` returns null
// when its arguments are unusable (a missing inner action). `reverse()`
// exists for the relative actions (…By), the fades in and out, the delay, the
// containers and progress.
#include "platform/engine/actions_composite.h"
#include "platform/engine/actions_move.h"
#include "platform/engine/actions_progress.h"
#include "platform/engine/actions_rotate.h"
#include "platform/engine/actions_scale.h"
#include "platform/engine/actions_stepped.h"
#include "platform/engine/actions_tint_fade.h"
