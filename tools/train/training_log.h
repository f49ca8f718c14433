#pragma once

#include <fstream>
#include <string>

namespace train {

// Progress lines of a long run, on the console and appended to the run's log.
class TrainingLog {
  public:
    explicit TrainingLog(const std::string& path) : file_(path, std::ios::app) {}
    void line(const std::string& text);

  private:
    std::ofstream file_;
};

}  // namespace train
