#include "position_id.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "base64_key.h"

namespace bgtool {

namespace {

constexpr std::size_t kKeyBits = 80;
constexpr std::size_t kPlaces = 25;
constexpr std::size_t kBarIndex = 24;
constexpr int kMaxCheckers = table::board_container::CHECKERS_PER_SIDE;

using KeyBytes = std::vector<std::uint8_t>;

bool bitAt(const KeyBytes& key, std::size_t bit) {
    return (key[bit / 8] >> (bit % 8)) & 1u;
}

void setBit(KeyBytes& key, std::size_t bit) {
    key[bit / 8] = static_cast<std::uint8_t>(key[bit / 8] | (1u << (bit % 8)));
}

std::optional<KeyBytes> keyBytesFromText(std::string_view id, std::string& error) {
    if (id.size() != kPositionIdLength) {
        error = "a position ID has 14 characters";
        return std::nullopt;
    }
    return keyFromBase64(id, kKeyBits / 8, "position ID", error);
}

int total(const SideCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace

std::optional<PositionKey> decodePositionKey(std::string_view id, std::string& error) {
    const auto bytes = keyBytesFromText(id, error);
    if (!bytes) {
        return std::nullopt;
    }
    PositionKey key;
    std::size_t bit = 0;
    for (SideCounts* half : {&key.notOnRoll, &key.onRoll}) {
        for (std::size_t place = 0; place < kPlaces; ++place) {
            while (bit < kKeyBits && bitAt(*bytes, bit)) {
                ++(*half)[place];
                ++bit;
            }
            if (bit >= kKeyBits) {
                error = "the key ends before every point is listed";
                return std::nullopt;
            }
            ++bit;
        }
    }
    for (; bit < kKeyBits; ++bit) {
        if (bitAt(*bytes, bit)) {
            error = "bits set past the end of the key";
            return std::nullopt;
        }
    }
    return key;
}

std::string whyImpossible(const PositionKey& key) {
    if (total(key.notOnRoll) > kMaxCheckers || total(key.onRoll) > kMaxCheckers) {
        return "a side has more than 15 checkers";
    }
    if (total(key.notOnRoll) == 0 && total(key.onRoll) == 0) {
        return "both sides have borne off every checker";
    }
    for (std::size_t point = 0; point < kBarIndex; ++point) {
        if (key.notOnRoll[point] > 0 && key.onRoll[kBarIndex - 1 - point] > 0) {
            return "both sides have checkers on one point";
        }
    }
    return "";
}

std::string encodePositionKey(const PositionKey& key) {
    KeyBytes bytes(kKeyBits / 8, 0);
    std::size_t bit = 0;
    for (const SideCounts* half : {&key.notOnRoll, &key.onRoll}) {
        for (int count : *half) {
            for (int i = 0; i < count && bit < kKeyBits; ++i, ++bit) {
                setBit(bytes, bit);
            }
            ++bit;
        }
    }
    return base64FromKey(bytes, kPositionIdLength);
}

TablePosition tableFromKey(const PositionKey& key) {
    TablePosition p;
    for (std::size_t i = 0; i < kBarIndex; ++i) {
        p.board[i].insert(p.board[i].end(), static_cast<std::size_t>(key.notOnRoll[i]), OWNER_USER);
        p.board[kBarIndex - 1 - i].insert(p.board[kBarIndex - 1 - i].end(),
                                          static_cast<std::size_t>(key.onRoll[i]), OWNER_RIVAL);
    }
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        const SideCounts& half = side == OWNER_USER ? key.notOnRoll : key.onRoll;
        const auto s = static_cast<std::size_t>(side);
        p.bar[s].assign(static_cast<std::size_t>(half[kBarIndex]), side);
        p.removed[s].assign(static_cast<std::size_t>(std::max(0, kMaxCheckers - total(half))),
                            side);
    }
    return p;
}

PositionKey keyFromTable(const TablePosition& position) {
    PositionKey key;
    const auto countOf = [](const std::vector<int>& stack, int side) {
        return static_cast<int>(std::count(stack.begin(), stack.end(), side));
    };
    for (std::size_t i = 0; i < kBarIndex && i < position.board.size(); ++i) {
        key.notOnRoll[i] = countOf(position.board[i], OWNER_USER);
        key.onRoll[kBarIndex - 1 - i] = countOf(position.board[i], OWNER_RIVAL);
    }
    for (std::size_t s = 0; s < position.bar.size() && s < 2; ++s) {
        const int side = static_cast<int>(s);
        (side == OWNER_USER ? key.notOnRoll : key.onRoll)[kBarIndex] =
            countOf(position.bar[s], side);
    }
    return key;
}

std::optional<TablePosition> decodePositionId(std::string_view id, std::string& error) {
    const auto key = decodePositionKey(id, error);
    if (!key) {
        return std::nullopt;
    }
    error = whyImpossible(*key);
    if (!error.empty()) {
        error = "impossible position: " + error;
        return std::nullopt;
    }
    return tableFromKey(*key);
}

std::string encodePositionId(const TablePosition& position) {
    return encodePositionKey(keyFromTable(position));
}

}  // namespace bgtool
