#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class AIAgent;

// A compact, exact identity of a position as the network sees it: the signed
// checker count of every point (positive for the rival), both bars, both
// borne-off counts and the side to move. Two positions with equal keys have
// equal network inputs, so their evaluations can be shared.
struct NetworkInputKey {
    std::array<std::int8_t, 29> cells{};
    bool operator==(const NetworkInputKey& other) const { return cells == other.cells; }
};

struct NetworkInputKeyHash {
    std::size_t operator()(const NetworkInputKey& key) const {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(key.cells.data()), key.cells.size()));
    }
};

NetworkInputKey networkInputKeyOf(const AIAgent& agent, int sideToMove);
