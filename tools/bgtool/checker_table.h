#pragma once

#include <memory>
#include <vector>

#include "table/board_container.h"
#include "table/plain_checker.h"
#include "table_position.h"

namespace bgtool {

// A table model holding plain checkers for a position, the way the match
// holds its 3D checkers.
class CheckerTable {
  public:
    explicit CheckerTable(const TablePosition& position);
    CheckerTable(const CheckerTable&) = delete;
    CheckerTable& operator=(const CheckerTable&) = delete;

    table::board_container& table() { return table_; }
    const table::board_container& table() const { return table_; }

  private:
    std::vector<std::unique_ptr<table::plain_checker>> checkers_;
    table::board_container table_;
};

}  // namespace bgtool
