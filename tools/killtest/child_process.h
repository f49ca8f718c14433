#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace killtest {

// The game run as a child process with its output appended to a log file.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment, const std::string& logPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The wait status once the process has ended, without waiting.
    std::optional<int> poll();
    // Waits at most `seconds` for the end; the wait status if it ended.
    std::optional<int> waitFor(double seconds);
    // SIGKILL, then the wait status; nothing when it had ended by itself
    // already (then `poll` has the status).
    bool kill();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// "exit 0", "exit 3", "signal 11" for a wait status.
std::string describeStatus(int status);

}  // namespace killtest
