/*
 * Keeps the one shared ShellLinks, created on the first call.
 */
#include "shell/shell_links.h"

ShellLinks& ShellLinks::installed() {
    static ShellLinks links;
    return links;
}
