/*
 * Wraps reading and writing of the trainer's network files so that a failure becomes one line on
 * the error stream, naming the command, and a false result.
 */
#include "command_files.h"

#include <cstdio>
#include <filesystem>

namespace train {

bool importNetwork(const char* command, const std::string& path, TdNetwork& network) {
    if (network.importFann(path)) {
        return true;
    }
    std::fprintf(stderr, "bgtrain %s: %s is not a network of the trainer's layout\n", command,
                 path.c_str());
    return false;
}

bool finishRunFiles(const char* command, bool saved, const std::string& netPath,
                    const std::string& outDir) {
    std::error_code error;
    // If saving failed, the copy is skipped and an earlier latest.net stays. Passing the error
    // code makes a failed copy return false instead of throwing.
    if (saved &&
        std::filesystem::copy_file(netPath, outDir + "/latest.net",
                                   std::filesystem::copy_options::overwrite_existing, error)) {
        return true;
    }
    std::fprintf(stderr, "bgtrain %s: cannot write to %s\n", command, outDir.c_str());
    return false;
}

}  // namespace train
