#include <cmath>

#include "model/storage/storage.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "rules/ai_agent.h"
#include "rules/position_encoding.h"

// The opponent's evaluator: the checkpoint's network, provisioned once from
// the assets into the writable directory and checked before it is loaded,
// or the built-in fallback while no network could be loaded.

namespace {

std::string networkFileName(const std::string& checkpointId) {
    return "ann-" + checkpointId + ".net";
}

// Copies the shipped network into the writable directory. A missing asset
// leaves an empty copy, which the next match replaces.
void provisionCopy(const std::string& fileName) {
    const std::string asset =
        engine::FileUtils::getInstance().getStringFromFile("anns/" + fileName);
    if (asset.empty()) {
        engine::log("network asset anns/%s is missing", fileName.c_str());
    }
    readwritefile::writeFile(fileName, asset);
}

}  // namespace

AIAgent::AIAgent() = default;

std::string AIAgent::checkpointNetworkPath(const std::string& checkpointId) {
    return engine::FileUtils::getInstance().getWritablePath() + networkFileName(checkpointId);
}

int AIAgent::initWithCheckpoint(const std::string& checkpointId) {
    const std::string fileName = networkFileName(checkpointId);
    bool freshCopy = false;
    if (readwritefile::readFile(fileName).empty()) {
        provisionCopy(fileName);
        freshCopy = true;
    }
    const std::string path = checkpointNetworkPath(checkpointId);
    evaluator_ = &fallback_;
    checkpointNetwork_ = std::make_unique<NetworkEvaluator>();
    bool loaded = checkpointNetwork_->load(path);
    if (!loaded && !freshCopy) {
        // A copy damaged once would otherwise disable the network for good.
        engine::log("network copy %s is unusable, copying it again from the assets",
                    fileName.c_str());
        provisionCopy(fileName);
        loaded = checkpointNetwork_->load(path);
    }
    if (loaded) {
        evaluator_ = checkpointNetwork_.get();
    } else {
        checkpointNetwork_.reset();
    }
    engine::log("ACTIONS CREATED %d", loaded ? 1 : 0);
    return loaded ? 1 : 0;
}

void AIAgent::useEvaluator(Evaluator& evaluator) {
    evaluator_ = &evaluator;
}

bool AIAgent::hasNetwork() const {
    return evaluator_ != &fallback_;
}

std::vector<float> AIAgent::extractFeatures(int sideToMove) const {
    NetworkInputs inputs;
    encodePosition(networkInputKeyOf(*this, sideToMove), inputs);
    return {inputs.begin(), inputs.end()};
}

float AIAgent::valueFor(int mover, const Evaluation& evaluation) {
    // An evaluation that overflows gives no usable value; the position is
    // then rated the worst for the mover, like an unplayable one.
    if (!std::isfinite(evaluation.value)) {
        return 0.0f;
    }
    return mover == 1 ? evaluation.value : 1.0f - evaluation.value;
}

float AIAgent::positionValueAfterMove(int mover) {
    return valueFor(mover, evaluator_->evaluateOne(networkInputKeyOf(*this, 1 - mover)));
}

float AIAgent::scoreMove(const BackgammonMove& move, int side) {
    const HitRecord hits = takeAction(move, side);
    const float score = positionValueAfterMove(side);
    undoAction(move, side, hits);
    return score;
}
