/*
 * Parses the text of a FANN network file into NetworkFileContents and stops at the first
 * inconsistency, returning the reason. readNetworkFile works front to back: the format line, the
 * header lines gathered by headerLines, then the neuron and connection lists read through one
 * Cursor. Each stage relies on those before it: the header's sizes bound the neuron list, and the
 * layer table built from them decides which connection sources are allowed. Header keys and values
 * are views into the caller's text, not copies.
 */
#include "rules/network_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/services/decimal_number.h"

namespace {

constexpr std::string_view kFormatLine = "FANN_FLO_2.1";
constexpr std::string_view kNeuronsKey =
    "neurons (num_inputs, activation_function, activation_steepness)";
constexpr std::string_view kConnectionsKey = "connections (connected_to_neuron, weight)";
constexpr unsigned kMaxLayers = 64;
// FANN's activation functions are numbered 0 (linear) to 17 (cosine).
constexpr unsigned kActivationCount = 18;

// A forward-only reader of the number lists of the file.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }
    // Skips leading space, then consumes the expected text only on a full match. After a mismatch
    // the cursor still stands before the unmatched text, so a caller can try another literal
    // there.
    bool literal(std::string_view expected) {
        skipSpace();
        if (text_.substr(pos_, expected.size()) != expected) {
            return false;
        }
        pos_ += expected.size();
        return true;
    }
    // from_chars takes only digits here and reports a number too large for unsigned as an error,
    // so a minus sign or an overflow fails. It stops at the first non-digit, leaving a following
    // comma or bracket for literal.
    bool unsignedNumber(unsigned& value) {
        skipSpace();
        const char* begin = text_.data() + pos_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc()) {
            return false;
        }
        pos_ += static_cast<std::size_t>(end - begin);
        return true;
    }
    bool finiteNumber(float& value) {
        skipSpace();
        const char* begin = text_.data() + pos_;
        const auto [end, error] = engine::readDecimal(begin, text_.data() + text_.size(), value);
        // A weight or steepness that parses as infinity or NaN is refused too, so the stored
        // numbers are all finite.
        if (error != std::errc() || !std::isfinite(value)) {
            return false;
        }
        pos_ += static_cast<std::size_t>(end - begin);
        return true;
    }
    bool atEnd() {
        skipSpace();
        return pos_ >= text_.size();
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The header's "key=value" lines up to the neuron list, by key.
std::map<std::string_view, std::string_view> headerLines(std::string_view body,
                                                         std::string_view& rest) {
    std::map<std::string_view, std::string_view> lines;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        const std::string_view line = body.substr(0, end);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = line.substr(0, equals);
            if (key == kNeuronsKey) {
                // rest starts at the key itself, not after it, because readNetworkFile matches the
                // key again with its cursor.
                rest = body;
                return lines;
            }
            // emplace keeps the first value when a key occurs twice. A carriage return at the
            // line's end stays in the value and is later skipped as space.
            lines.emplace(key, line.substr(equals + 1));
        }
        if (end == std::string_view::npos) {
            break;
        }
        body.remove_prefix(end + 1);
    }
    rest = {};
    return lines;
}

// Reads numbers until the text ends: "295 51 2" gives three values, blank text gives none and
// still succeeds, and anything that is not a number fails the whole list.
bool readUnsignedList(std::string_view text, std::vector<unsigned>& values) {
    Cursor cursor(text);
    while (!cursor.atEnd()) {
        unsigned value = 0;
        if (!cursor.unsignedNumber(value)) {
            return false;
        }
        values.push_back(value);
    }
    return true;
}

bool readSingleUnsigned(const std::map<std::string_view, std::string_view>& header,
                        std::string_view key, unsigned& value) {
    const auto found = header.find(key);
    std::vector<unsigned> values;
    if (found == header.end() || !readUnsignedList(found->second, values) || values.size() != 1) {
        return false;
    }
    value = values.front();
    return true;
}

}  // namespace

std::string readNetworkFile(std::string_view text, NetworkFileContents& contents) {
    // The lists below are appended to, so leftovers of an earlier read have to go first.
    contents = {};
    if (text.empty()) {
        return "the file is missing or empty";
    }
    const std::size_t firstEnd = text.find('\n');
    std::string_view first = text.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r') {
        first.remove_suffix(1);
    }
    if (first != kFormatLine || firstEnd == std::string_view::npos) {
        return "not a FANN floating-point network (first line is not FANN_FLO_2.1)";
    }
    std::string_view rest;
    const auto header = headerLines(text.substr(firstEnd + 1), rest);
    if (rest.empty()) {
        return "the neuron list is missing";
    }

    unsigned layerCount = 0;
    unsigned networkType = 0;
    unsigned functionCount = 0;
    unsigned steepnessCount = 0;
    unsigned scaleIncluded = 0;
    if (!readSingleUnsigned(header, "num_layers", layerCount) || layerCount < 2 ||
        layerCount > kMaxLayers) {
        return "the layer count is missing or out of range";
    }
    if (!readSingleUnsigned(header, "network_type", networkType) || networkType > 1) {
        return "the network type is missing or unknown";
    }
    if (!readSingleUnsigned(header, "cascade_activation_functions_count", functionCount) ||
        functionCount > kActivationCount ||
        !readSingleUnsigned(header, "cascade_activation_steepnesses_count", steepnessCount) ||
        steepnessCount > kMaxLayers) {
        return "the cascade settings are missing or out of range";
    }
    if (!readSingleUnsigned(header, "scale_included", scaleIncluded) || scaleIncluded > 1) {
        return "the scaling flag is missing or invalid";
    }
    std::vector<unsigned> layerSizes;
    const auto sizes = header.find("layer_sizes");
    if (sizes == header.end() || !readUnsignedList(sizes->second, layerSizes) ||
        layerSizes.size() != layerCount) {
        return "the layer sizes do not match the layer count";
    }
    // Every layer lists its neurons and one bias neuron.
    std::uint64_t totalNeurons = 0;
    for (unsigned size : layerSizes) {
        // A size counts the bias neuron, so 1 would mean a layer with nothing but its bias.
        if (size < 2) {
            return "a layer has no neurons";
        }
        // Summed in 64 bits, since up to 64 sizes near the 32-bit limit would wrap an unsigned,
        // and this total bounds the neuron list.
        totalNeurons += size;
    }

    // The neuron list must hold exactly the neurons the sizes announce, so
    // the sizes cannot claim more than the file carries.
    Cursor cursor(rest);
    if (!cursor.literal(kNeuronsKey) || !cursor.literal("=")) {
        return "the neuron list is missing";
    }
    std::vector<NetworkFileContents::Neuron>& neurons = contents.neurons;
    std::uint64_t totalConnections = 0;
    // The list has no count of its own: it ends where the next text is not an opening bracket,
    // which leaves the cursor at the connection key.
    while (cursor.literal("(")) {
        NetworkFileContents::Neuron neuron;
        if (!cursor.unsignedNumber(neuron.inputs) || !cursor.literal(",") ||
            !cursor.unsignedNumber(neuron.activationFunction) || !cursor.literal(",") ||
            !cursor.finiteNumber(neuron.activationSteepness) || !cursor.literal(")")) {
            return "a neuron entry is malformed";
        }
        if (neuron.activationFunction >= kActivationCount) {
            return "a neuron has an unknown activation function";
        }
        if (neurons.size() >= totalNeurons) {
            return "the neuron list is longer than the layer sizes";
        }
        neurons.push_back(neuron);
        totalConnections += neuron.inputs;
    }
    if (neurons.size() != totalNeurons) {
        return "the neuron list is shorter than the layer sizes";
    }

    // Check each neuron's inputs against the layers before it: a layered
    // network reads only the layer just before, a shortcut network any
    // earlier one; inputs and bias neurons take none.
    std::vector<unsigned> layerOf(neurons.size());
    std::vector<unsigned> layerFirst;
    unsigned next = 0;
    for (unsigned layer = 0; layer < layerCount; ++layer) {
        // layerFirst holds the index of each layer's first neuron. Sizes 3, 3, 2 give 0, 3, 6 and,
        // with the end mark added after the loop, 8.
        layerFirst.push_back(next);
        for (unsigned i = 0; i < layerSizes[layer]; ++i) {
            layerOf[next + i] = layer;
        }
        next += layerSizes[layer];
    }
    layerFirst.push_back(next);
    for (unsigned n = 0; n < neurons.size(); ++n) {
        const unsigned layer = layerOf[n];
        // The bias is the last neuron of its layer: with layer starts 0, 3, 6 and end mark 8,
        // these are neurons 2, 5 and 7.
        const bool isBias = n + 1 == layerFirst[layer + 1];
        if ((layer == 0 || isBias) && neurons[n].inputs != 0) {
            return "an input or bias neuron has inputs";
        }
        // In the same example neuron 6 lies in layer 2: a layered network allows it 3 inputs, a
        // shortcut network all 6 earlier neurons.
        const unsigned available =
            networkType == 0 ? layerSizes[layer > 0 ? layer - 1 : 0] : layerFirst[layer];
        if (neurons[n].inputs > available) {
            return "a neuron has more inputs than the layers before it hold";
        }
    }

    if (!cursor.literal(kConnectionsKey) || !cursor.literal("=")) {
        return "the connection list is missing";
    }
    // Each connection takes at least "(0, 0) " of the text, which bounds
    // what a hostile neuron list can make this reserve.
    const auto expected =
        static_cast<std::size_t>(std::min<std::uint64_t>(totalConnections, text.size() / 7));
    // A text of 700 bytes reserves room for at most 100 connections, however many the neurons
    // claim.
    contents.sources.reserve(expected);
    contents.weights.reserve(expected);
    std::uint64_t connection = 0;
    for (unsigned n = 0; n < neurons.size(); ++n) {
        const unsigned layer = layerOf[n];
        // Sources are numbered across the whole network. With sizes 3, 3, 2 a neuron of layer 2
        // may name 3 to 5 when layered and 0 to 5 with shortcuts; its own layer and later ones are
        // refused, so connections cannot form a loop.
        const unsigned lowest = networkType == 0 && layer > 0 ? layerFirst[layer - 1] : 0;
        // An entry does not name its target. Order alone assigns it: each neuron takes the next
        // entries, as many as its input count.
        for (unsigned k = 0; k < neurons[n].inputs; ++k, ++connection) {
            unsigned from = 0;
            float weight = 0.0f;
            if (!cursor.literal("(") || !cursor.unsignedNumber(from) || !cursor.literal(",") ||
                !cursor.finiteNumber(weight) || !cursor.literal(")")) {
                return "the connection list is truncated or malformed";
            }
            if (from < lowest || from >= layerFirst[layer]) {
                return "a connection comes from a neuron outside the layers before it";
            }
            contents.sources.push_back(from);
            contents.weights.push_back(weight);
        }
    }
    if (connection != totalConnections) {
        return "the connection list does not match the neurons";
    }
    contents.networkType = networkType;
    contents.layerSizes = std::move(layerSizes);
    return {};
}

std::string networkFileProblem(std::string_view text) {
    NetworkFileContents contents;
    return readNetworkFile(text, contents);
}
