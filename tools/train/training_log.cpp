/*
 * Writes each line to stdout, then the file.
 */
#include "training_log.h"

#include <cstdio>

namespace train {

void TrainingLog::line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    // Piped stdout is usually block-buffered.
    std::fflush(stdout);
    file_ << text << '\n';
    file_.flush();
}

}  // namespace train
