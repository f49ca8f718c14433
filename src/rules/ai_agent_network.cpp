#include <cmath>

#include "model/storage/storage.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "rules/ai_agent.h"
#include "rules/fallback_evaluator.h"
#include "rules/network_evaluation.h"
#include "rules/network_file_check.h"
#include "rules/network_forward.h"
#include "table/board_geometry.h"

// The opponent's network: provisioned once from the assets into the writable
// directory, checked, loaded through FANN, and run once per candidate move.

namespace {

constexpr std::size_t kPoints = table::geometry::POINT_COUNT;
constexpr std::size_t kUnitsPerPoint = 6;
// Per side: the units of every point, then the bar and the borne-off checkers.
constexpr std::size_t kBarUnit = kPoints * kUnitsPerPoint;
constexpr std::size_t kOffUnit = kBarUnit + 1;
constexpr std::size_t kSideBlock = kOffUnit + 1;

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

void encodeSide(const AIAgent& agent, int side, fann_type* block) {
    for (std::size_t point = 0; point < kPoints; ++point) {
        const auto& stack = agent.board[point];
        fann_type* units = block + point * kUnitsPerPoint;
        const int n = !stack.empty() && stack.front() == side ? static_cast<int>(stack.size()) : 0;
        for (int k = 0; k < 5; ++k) {
            units[k] = n > k ? 1.0f : 0.0f;
        }
        units[5] = n > 5 ? static_cast<fann_type>(n - 5) : 0.0f;
    }
    const auto index = static_cast<std::size_t>(side);
    block[kBarUnit] = static_cast<fann_type>(agent.bar[index].size()) * 0.5f;
    block[kOffUnit] = static_cast<fann_type>(agent.removed[index].size()) /
                      static_cast<fann_type>(table::geometry::CHECKERS_PER_SIDE);
}

}  // namespace

void encodePosition(const AIAgent& agent, int sideToMove,
                    std::array<fann_type, AIAgent::kFeatureCount>& inputs) {
    inputs.fill(0.0f);
    if (agent.hasPosition()) {
        encodeSide(agent, 0, inputs.data());
        encodeSide(agent, 1, inputs.data() + kSideBlock);
    }
    inputs[292] = sideToMove == 0 ? 1.0f : 0.0f;
    inputs[293] = sideToMove == 1 ? 1.0f : 0.0f;
}

float positionValueAfterMove(AIAgent& agent, int mover) {
    const int next = 1 - mover;
    float rivalValue = 0.0f;
    if (agent.hasNetwork()) {
        std::array<fann_type, AIAgent::kFeatureCount> inputs;
        encodePosition(agent, next, inputs);
        fann_type output = 0.0f;
        if (!runSkippingZeroInputs(agent.network, inputs.data(), output)) {
            const fann_type* outputs = agent.network.run(inputs.data());
            output = outputs != nullptr ? outputs[0] : NAN;
        }
        // A network that overflows gives no usable value; the position is
        // then rated the worst for the mover, like an unplayable one.
        if (!std::isfinite(output)) {
            return 0.0f;
        }
        rivalValue = output;
    } else {
        rivalValue = fallbackRivalValue(agent, next);
    }
    return mover == 1 ? rivalValue : 1.0f - rivalValue;
}

int AIAgent::initWithCheckpoint(const std::string& checkpointId) {
    const std::string fileName = networkFileName(checkpointId);
    bool freshCopy = false;
    if (readwritefile::readFile(fileName).empty()) {
        provisionCopy(fileName);
        freshCopy = true;
    }
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + fileName;
    bool loaded = loadCheckedNetwork(network, path);
    if (!loaded && !freshCopy) {
        // A copy damaged once would otherwise disable the network for good.
        engine::log("network copy %s is unusable, copying it again from the assets",
                    fileName.c_str());
        provisionCopy(fileName);
        loaded = loadCheckedNetwork(network, path);
    }
    engine::log("ACTIONS CREATED %d", loaded ? 1 : 0);
    return loaded ? 1 : 0;
}

std::vector<float> AIAgent::extractFeatures(int sideToMove) const {
    std::array<fann_type, kFeatureCount> inputs;
    encodePosition(*this, sideToMove, inputs);
    return {inputs.begin(), inputs.end()};
}

float AIAgent::scoreMove(const BackgammonMove& move, int side) {
    const HitRecord hits = takeAction(move, side);
    const float score = positionValueAfterMove(*this, side);
    undoAction(move, side, hits);
    return score;
}

bool AIAgent::hasNetwork() const {
    // get_num_input is not const in FANN's wrapper although it only reads.
    return const_cast<FANN::neural_net&>(network).get_num_input() > 0;
}
