// The kill test: the game plays through its real scenes headless (--demo:
// the menu, matches, the round table, the end screen and "PLAY" again) and
// is killed with SIGKILL at random moments, many of them in the middle of a
// document save. After every kill the documents are checked through the
// game's own storage before a fresh process starts on the same data folder
// and plays on; the last process plays its match to the end. A journal of
// every save (save_journal.cpp, preloaded into the game) tells what the last
// completed save of each document was, and the saves taken together must
// account for every credit, point of experience, statistic and item.
//
//   killtest --program build/bin/backgammon --journal-lib
//   build/tools/killtest/libkilltest_journal.so
//            [--kills N] [--seed S] [--work DIR] [--strict]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "document_checks.h"
#include "journal.h"
#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "model/storage/storage.h"
#include "model/user_info.h"
#include "platform/services/file_utils.h"
#include "platform/services/seeded_draws.h"
#include "save_audit.h"

namespace {

using namespace killtest;

// Enough credits that no bet ever meets the 100-credit floor, and far from
// the 32-bit limit after any number of wins.
constexpr std::uint32_t kStartingCredits = 1000000000;
// The fastest animations, so the demo's pace between actions is short.
constexpr int kFastestSpeed = 2;
// The demo plays on until it is killed; the cap only stops a lost process.
constexpr int kFrameCap = 5000000;
// How long a process may take to reach the save it stops at.
constexpr double kStallWait = 60.0;
constexpr std::size_t kFaultsShown = 25;

struct Options {
    std::string program;
    std::string journalLibrary;
    int kills = 20;
    unsigned seed = 1;
    std::string work;
    double longestDelay = 4.0;
    int latestSave = 60;
    double finalTimeout = 900.0;
    bool strict = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--strict") {
            options.strict = true;
        } else if (hasValue && flag == "--program") {
            options.program = argv[++i];
        } else if (hasValue && flag == "--journal-lib") {
            options.journalLibrary = argv[++i];
        } else if (hasValue && flag == "--kills") {
            options.kills = std::atoi(argv[++i]);
        } else if (hasValue && flag == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (hasValue && flag == "--work") {
            options.work = argv[++i];
        } else if (hasValue && flag == "--longest-delay") {
            options.longestDelay = std::atof(argv[++i]);
        } else if (hasValue && flag == "--latest-save") {
            options.latestSave = std::atoi(argv[++i]);
        } else if (hasValue && flag == "--final-timeout") {
            options.finalTimeout = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    return !options.program.empty() && !options.journalLibrary.empty() && options.kills >= 0 &&
           options.latestSave > 0 && options.longestDelay > 0;
}

enum class KillMoment { BeforeRename, AfterRename, Timed };

class KillRun {
  public:
    explicit KillRun(const Options& options)
        : options_(options),
          random_(options.seed),
          journal_(options.work + "/journal.txt"),
          data_(options.work + "/data/"),
          log_(options.work + "/game.log") {}

    int run();

  private:
    void seedData();
    std::vector<std::string> arguments(int matches) const;
    std::map<std::string, std::string> environment(KillMoment moment, int stallAt) const;
    void killOnce(int number);
    // Stops at the next "S" line of the journal, the process's end or the
    // time limit.
    void waitForStall(ChildProcess& child);
    void checkProcessEnd(int number, int status);
    // The documents after a process ended: a save left in flight settled in
    // the journal, every document its last completed save, every one
    // readable with a whole position.
    void checkDocuments(const std::string& when);
    void finalMatch();
    void fault(const std::string& text) { faults_.push_back(text); }
    void readNewSaves() { readJournal(journal_, journalRead_, history_); }

    const Options& options_;
    std::mt19937 random_;
    std::string journal_;
    std::string data_;
    std::string log_;
    // The journal as read so far.
    std::size_t journalRead_ = 0;
    SaveHistory history_;
    int survived_ = 0;
    int delivered_ = 0;
    int endedByThemselves_ = 0;
    int moments_[3] = {0, 0, 0};
    int documentsChecked_ = 0;
    int mostStrayFiles_ = 0;
    std::vector<std::string> faults_;
};

void KillRun::seedData() {
    // A run starts afresh, also in the folder of an earlier one.
    std::filesystem::remove_all(data_);
    std::filesystem::remove(journal_);
    std::filesystem::remove(log_);
    std::filesystem::create_directories(data_);
    engine::FileUtils::getInstance().setWritablePath(data_);
    model::user_info player;
    player.credits = kStartingCredits;
    player.save();
    model::pref_data prefs;
    prefs.speed = kFastestSpeed;
    prefs.sound_on = false;
    prefs.music_on = false;
    prefs.save();
    for (const char* name : {"user_info.json", "pref_data.json"}) {
        journalDocument(journal_, name, rwfile::readFile(data_ + name));
    }
}

std::vector<std::string> KillRun::arguments(int matches) const {
    std::vector<std::string> line = {options_.program,
                                     "--offscreen",
                                     "--data-dir",
                                     data_,
                                     "--frame",
                                     "320x180",
                                     "--ads",
                                     "off",
                                     "--demo",
                                     "--frames",
                                     std::to_string(kFrameCap)};
    if (matches > 0) {
        line.push_back("--matches");
        line.push_back(std::to_string(matches));
    }
    return line;
}

std::map<std::string, std::string> KillRun::environment(KillMoment moment, int stallAt) const {
    std::map<std::string, std::string> env = {
        {"LD_PRELOAD", options_.journalLibrary},
        {"KILLTEST_JOURNAL", journal_},
        {"SDL_AUDIODRIVER", "dummy"},
        // A sanitized game loads the journal after its own runtime.
        {"ASAN_OPTIONS", "verify_asan_link_order=0"},
    };
    if (moment != KillMoment::Timed) {
        env["KILLTEST_STALL_AT"] = std::to_string(stallAt);
        env["KILLTEST_STALL_WHEN"] = moment == KillMoment::AfterRename ? "after" : "before";
    }
    return env;
}

void KillRun::waitForStall(ChildProcess& child) {
    const int stallsBefore = history_.stalls;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStallWait);
    while (!child.poll() && std::chrono::steady_clock::now() < until) {
        readNewSaves();
        if (history_.stalls > stallsBefore) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void KillRun::checkProcessEnd(int number, int status) {
    ++endedByThemselves_;
    if (describeStatus(status) != "exit 0") {
        fault("process " + std::to_string(number) + " ended with " + describeStatus(status) +
              " before it was killed (see " + log_ + ")");
    }
}

void KillRun::killOnce(int number) {
    appendToJournal(journal_, "P " + std::to_string(number));
    const auto moment = static_cast<KillMoment>(engine::seeded::below(random_, 3));
    const int stallAt = engine::seeded::between(random_, 1, options_.latestSave);
    ++moments_[static_cast<int>(moment)];

    ChildProcess child(arguments(0), environment(moment, stallAt), log_);
    if (!child.started()) {
        fault("process " + std::to_string(number) + " could not be started");
        return;
    }
    if (moment == KillMoment::Timed) {
        child.waitFor(options_.longestDelay * engine::seeded::unitDouble(random_));
    } else {
        waitForStall(child);
    }
    const std::size_t faultsBefore = faults_.size();
    if (child.kill()) {
        ++delivered_;
    } else {
        checkProcessEnd(number, *child.poll());
    }
    checkDocuments("after process " + std::to_string(number));
    if (faults_.size() == faultsBefore) ++survived_;
}

void KillRun::checkDocuments(const std::string& when) {
    readNewSaves();
    const std::map<std::string, std::string> inFlight = history_.inFlight;
    for (const auto& [name, bytes] : inFlight) {
        const std::string onDisk = rwfile::readFile(data_ + name);
        const auto last = history_.last.find(name);
        const std::string before = last == history_.last.end() ? std::string() : last->second;
        if (onDisk == bytes) {
            appendToJournal(journal_, "D " + name);
        } else if (onDisk == before) {
            appendToJournal(journal_, "F " + name);
        } else {
            fault(when + ": " + name + " is neither its last save nor the save in flight");
        }
    }
    readNewSaves();
    for (const auto& [name, bytes] : history_.last) {
        if (rwfile::readFile(data_ + name) != bytes) {
            fault(when + ": " + name + " is not what its last completed save wrote");
        }
    }
    const DocumentCheck check = checkStoredDocuments();
    documentsChecked_ += check.documentsChecked;
    for (const std::string& problem : check.faults) fault(when + ": " + problem);
    mostStrayFiles_ = std::max(mostStrayFiles_, strayFiles(data_));
}

void KillRun::finalMatch() {
    appendToJournal(journal_, "P final");
    ChildProcess child(arguments(1), environment(KillMoment::Timed, 0), log_);
    const auto status = child.waitFor(options_.finalTimeout);
    if (!status) {
        fault("the last process did not finish its match in time");
        child.kill();
    } else if (describeStatus(*status) != "exit 0") {
        fault("the last process ended with " + describeStatus(*status) + " (see " + log_ + ")");
    }
    checkDocuments("after the last match");
    if (model::saved_game_data().active) fault("the last match was left open");
}

int KillRun::run() {
    seedData();
    for (int number = 1; number <= options_.kills; ++number) killOnce(number);
    finalMatch();
    readNewSaves();
    const SaveAudit audit = auditSaves(history_.completed);

    std::printf(
        "kills delivered: %d (%d in a save before its rename, %d right after it, %d at "
        "random times); processes that ended by themselves: %d\n",
        delivered_, moments_[0], moments_[1], moments_[2], endedByThemselves_);
    std::printf("kills survived: %d of %d\n", survived_, options_.kills);
    std::printf("documents checked: %d\n", documentsChecked_);
    std::printf("documents lost or damaged, crashes: %zu\n", faults_.size());
    for (std::size_t i = 0; i < faults_.size() && i < kFaultsShown; ++i) {
        std::printf("  %s\n", faults_[i].c_str());
    }
    std::printf("temporary files left beside the documents: at most %d\n", mostStrayFiles_);
    std::printf("matches closed: %d (%d won, %d rounds); batches of saves: %d\n",
                audit.matchesClosed, audit.matchesWon, audit.roundsAudited, audit.batches);
    std::printf("belongings out of account: %zu\n", audit.faults.size());
    for (std::size_t i = 0; i < audit.faults.size() && i < kFaultsShown; ++i) {
        std::printf("  %s\n", audit.faults[i].c_str());
    }
    const bool failed = !faults_.empty() || (options_.strict && !audit.faults.empty());
    std::printf("%s (journal %s)\n", failed ? "FAILED" : "PASSED", journal_.c_str());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --program GAME --journal-lib LIBRARY [--kills N] [--seed S]\n"
                     "          [--work DIR] [--longest-delay SECONDS] [--latest-save N]\n"
                     "          [--final-timeout SECONDS] [--strict]\n",
                     argv[0]);
        return 2;
    }
    if (options.work.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "killtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        options.work = pattern;
    }
    std::filesystem::create_directories(options.work);
    return KillRun(options).run();
}
