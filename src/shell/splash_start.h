#pragma once

// The splash as the first scene, once the engine has its window (or offscreen surface),
// its renderer and the frame size: the design area, art bucket, search paths
// and content scale for that frame, and the splash as the first scene, which
// does the preloading once its first frame is drawn. Returns false when the
// splash cannot be made.
namespace shell {

bool start_splash();

}  // namespace shell
