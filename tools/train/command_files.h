#pragma once

#include <string>

#include "td_network.h"

namespace train {

// Reads a network of the trainer's layout from a FANN file; else writes
// "bgtrain COMMAND: ..." to the error stream and returns false.
bool importNetwork(const char* command, const std::string& path, TdNetwork& network);

// Copies a saved network to latest.net, or reports that the files could not
// be written.
bool finishRunFiles(const char* command, bool saved, const std::string& netPath,
                    const std::string& outDir);

// Writes the run's checkpoint file (through `saveCheckpoint`), the network
// as `netPath` and a copy of it as latest.net in `outDir`; else writes
// "bgtrain COMMAND: cannot write to OUTDIR" and returns false.
template <typename Trainer>
bool saveRunFiles(const char* command, const Trainer& trainer, const std::string& checkpointPath,
                  const std::string& netPath, const std::string& outDir) {
    const bool saved =
        trainer.saveCheckpoint(checkpointPath) && trainer.network().exportFann(netPath);
    return finishRunFiles(command, saved, netPath, outDir);
}

}  // namespace train
