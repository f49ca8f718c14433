/*
 * Starts a program with fork and exec and follows it to its end. The wait status is stored once,
 * by whichever of poll and kill collects it. After that the process id is no longer used, since
 * the system may give it to another process.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace killtest {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::string& logPath) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv needs a null pointer after the last argument.
    argv.push_back(nullptr);
    pid_ = ::fork();
    // The parent leaves here, also when fork failed with -1; the rest runs in the child.
    if (pid_ != 0) return;
    for (const auto& [key, value] : environment) ::setenv(key.c_str(), value.c_str(), 1);
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::close(log);
    }
    ::execv(argv[0], argv.data());
    // Reached only when execv fails. _Exit skips the exit handlers and stream buffers copied from
    // the parent.
    std::_Exit(127);
}

ChildProcess::~ChildProcess() {
    if (started() && !status_) kill();
}

std::optional<int> ChildProcess::poll() {
    if (status_ || !started()) return status_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_;
}

std::optional<int> ChildProcess::waitFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Polling comes before the clock, so even a wait of 0 seconds notices a child that has ended.
    while (!poll() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
}

bool ChildProcess::kill() {
    if (poll() || !started()) return false;
    ::kill(pid_, SIGKILL);
    // This wait blocks, so the child is gone when kill returns.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    status_ = status;
    return true;
}

std::string describeStatus(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace killtest
