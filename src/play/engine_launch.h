#pragma once
// Starts a game engine on a built level, detached from the program that starts it: the engine
// runs in a session of its own (closing the editor or its terminal does not end it), is nobody's
// child once started (no zombie is left when it ends), and writes its output and error output to
// a log file. No shell is involved: the program is run with exactly the words given.
//
// Starting watches the engine for its first two seconds: a program that does not exist or cannot
// be run, and an engine that ends within that time with a non-zero status or by a signal, are
// reported with a message naming the program and the profile (the latter with the last 20 lines
// of its log).
#include <string>
#include <sys/types.h>

#include "engine_command.h"

namespace vm {

inline constexpr int kEngineWatchMilliseconds = 2000;
inline constexpr int kEngineLogLines = 20;

// Why a start failed, for a window that words it in its own language.
enum class EngineFailure {
    kNone,
    kNoProgram,        // the profile names no program
    kNotFound,         // the program does not exist
    kNotExecutable,
    kNoWorkingFolder,  // detail: the folder
    kLogNotWritable,   // detail: the system's reason
    kCannotStart,      // detail: the system's reason
    kCannotEnterFolder,  // detail: the system's reason
    kEndedBadly,       // exit_status or signal; detail: the last lines of its log
    kNotWatched,
};

struct EngineOutcome {
    EngineFailure failure = EngineFailure::kNone;
    std::string detail;       // what the failure names besides the program and the profile
    bool ok = false;          // started, and still running or ended well in its first two seconds
    bool ended = false;       // ended within the watch (ok says whether well)
    int exit_status = -1;     // when it ended by exiting
    int signal = 0;           // when a signal ended it
    std::string message;      // what the user reads: the failure, or where the engine's log is
    std::string log_file;
};

// "9 (Killed)": a signal's number and the system's name for it.
std::string SignalName(int sig);

// The engine's log: engine.log in UserCacheDir().
std::string DefaultEngineLog();

// A start in progress: the engine is running and its first two seconds are being watched.
class EngineStart {
public:
    EngineStart() = default;
    EngineStart(EngineStart&& other) noexcept;
    EngineStart& operator=(EngineStart&& other) noexcept;
    EngineStart(const EngineStart&) = delete;
    EngineStart& operator=(const EngineStart&) = delete;
    ~EngineStart();

    // Starts command; `profile` names where it came from in messages ("Tomb Raider 2 [tr2]").
    // A start that failed at once is already finished.
    static EngineStart Begin(const EngineCommand& command, const std::string& profile,
                             const std::string& log_file = DefaultEngineLog());

    // Becomes readable when the outcome is known (-1 when it already is): for an event loop.
    int WatchFd() const { return fd_; }
    bool Finished() const { return fd_ < 0; }
    // Waits for the end of the watch (at most about two seconds) and returns the outcome.
    EngineOutcome Finish();

private:
    int fd_ = -1;
    pid_t helper_ = -1;
    std::string program_, profile_;
    EngineOutcome outcome_;
};

// Begin and Finish in one call.
EngineOutcome LaunchEngine(const EngineCommand& command, const std::string& profile,
                           const std::string& log_file = DefaultEngineLog());

// The last `count` lines of a text file ("" when it cannot be read).
std::string LastLines(const std::string& file, int count);

}  // namespace vm
