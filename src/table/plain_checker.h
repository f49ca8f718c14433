#pragma once

#include "table/checker_handle.h"

namespace table {

// A checker that is nothing but its owner, for running the table without a
// scene (tools, tests). It counts the lay-down requests it receives.
class plain_checker : public checker_handle {
  public:
    explicit plain_checker(int owner) : owner_(owner) {}

    int get_owner() const override { return owner_; }
    void lay_down() override { ++lay_down_requests_; }
    int lay_down_requests() const { return lay_down_requests_; }

  private:
    int owner_;
    int lay_down_requests_ = 0;
};

}  // namespace table
