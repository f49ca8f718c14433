#include "rules/network_input_key.h"

#include "rules/ai_agent.h"

NetworkInputKey networkInputKeyOf(const AIAgent& agent, int sideToMove) {
    NetworkInputKey key;
    for (std::size_t point = 0; point < 24; ++point) {
        const auto& stack = agent.board[point];
        const auto n = static_cast<std::int8_t>(stack.size());
        key.cells[point] = !stack.empty() && stack.front() == 1 ? n : static_cast<std::int8_t>(-n);
    }
    key.cells[24] = static_cast<std::int8_t>(agent.bar[0].size());
    key.cells[25] = static_cast<std::int8_t>(agent.bar[1].size());
    key.cells[26] = static_cast<std::int8_t>(agent.removed[0].size());
    key.cells[27] = static_cast<std::int8_t>(agent.removed[1].size());
    key.cells[28] = static_cast<std::int8_t>(sideToMove);
    return key;
}
