#pragma once

namespace navigation {
class SceneFactory;
}  // namespace navigation

namespace shell {

// Registers the shell's scenes with the factory: the main menu, the
// settings and the help (at the page asked for).
void register_shell_scenes(navigation::SceneFactory& factory);

}  // namespace shell
