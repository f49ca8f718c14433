/*
 * Checks that a data folder has one holder at a time: within a process, across a fork, and against
 * the game program itself. Each test takes the lock in a temporary folder and looks at the outcome
 * of a further attempt. A lock lasts as long as its DataFolderLock object, so scopes and
 * temporaries decide when it is let go.
 */
#include "app/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace {

using app::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndAKilledHolderLetsGo) {
    testing_support::TempWritableDir dir;
    {
        // The block ends both objects before the fork, so the child finds the folder free.
        DataFolderLock first(dir.path());
        EXPECT_EQ(first.outcome(), DataFolderLock::Outcome::Held);
        DataFolderLock second(dir.path());
        EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::Taken);
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const DataFolderLock held(dir.path());
        const char outcome = held.outcome() == DataFolderLock::Outcome::Held ? 'H' : 'x';
        // The byte goes out only after the lock attempt, so the parent's read doubles as the wait
        // for it.
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &outcome, 1);
        ::pause();
        ::_exit(0);
    }
    char outcome = 0;
    ASSERT_EQ(::read(ready[0], &outcome, 1), 1);
    EXPECT_EQ(outcome, 'H');
    EXPECT_EQ(DataFolderLock(dir.path()).outcome(), DataFolderLock::Outcome::Taken);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // waitpid has already seen the child end, so this attempt can't race the kill.
    EXPECT_EQ(DataFolderLock(dir.path()).outcome(), DataFolderLock::Outcome::Held)
        << "a killed game leaves the folder free";
    ::close(ready[0]);
    ::close(ready[1]);
}

// The program itself: a second game on a folder in use says so in one line
// and ends with status 1, touching nothing there.
TEST(DataFolderLock, ASecondGameOnTheFolderSaysSoAndEnds) {
    testing_support::TempWritableDir dir;
    const DataFolderLock running(dir.path());
    ASSERT_EQ(running.outcome(), DataFolderLock::Outcome::Held);
    // popen captures standard output only, hence the redirection of standard error.
    const std::string command =
        std::string(BG_GAME_PROGRAM) + " --offscreen --frames 1 --data-dir " + dir.path() + " 2>&1";
    FILE* game = ::popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), game)) output += buffer.data();
    const int status = ::pclose(game);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output,
              "backgammon: the game is already running on the data folder '" + dir.path() + "'\n");
    // The lock file alone may be there: the refused game must have created nothing.
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{DataFolderLock::kFileName}));
}

}  // namespace
