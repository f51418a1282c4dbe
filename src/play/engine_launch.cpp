#include "engine_launch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "project/binio.h"
#include "project/user_dirs.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// What the watching process reports through the pipe.
enum Report : int { kChdirFailed = 1, kExecFailed, kForkFailed, kEnded, kRunning };
// The meaning of value depends on report: an errno for the three failures, the raw wait status for
// kEnded, and 0 for kRunning.
struct Record {
    int report;
    int value;
};

// Runs in the forked processes, so it does no more than call write. A record is far below
// PIPE_BUF, which makes each write atomic: records from the engine's copy and from the helper
// cannot mix.
void Send(int fd, Report report, int value) {
    const Record r{report, value};
    ssize_t n;
    do n = ::write(fd, &r, sizeof r);
    while (n < 0 && errno == EINTR);
}

bool Executable(const std::string& path) {
    struct stat st {};
    // The regular-file test matters because a folder usually has its execute bit set too and would
    // pass access alone.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program's file: as named when it holds a '/', else the first executable of that name on
// PATH. "" when there is none.
std::string FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* env = std::getenv("PATH");
    const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The comparison is <= so that an empty last entry is still visited. With "/bin:" the second
    // round starts at 5, the string's size, and finds an empty entry, which by PATH's rules means
    // the current folder.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = end > start ? path.substr(start, end - start) : ".";
        const std::string candidate = dir + "/" + program;
        if (Executable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string SignalName(int sig) {
    const char* d = ::strsignal(sig);
    return std::to_string(sig) + (d ? std::string(" (") + d + ")" : std::string());
}

std::string DefaultEngineLog() { return FileInFolder(UserCacheDir(), "engine.log"); }

std::string LastLines(const std::string& file, int count) {
    if (count <= 0) return {};
    // Only the file's end matters; a chatty engine may write megabytes.
    constexpr std::size_t kTail = 64 * 1024;
    std::string text;
    bool cut = false;
    try {
        struct stat st{};
        cut = ::stat(file.c_str(), &st) == 0 && std::size_t(st.st_size) > kTail;
        text = ReadOwnFile(file, kTail, true).value_or(std::string());
    } catch (const FileError&) {
        return {};
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // A tail read from the middle of the file starts inside a line.
    if (cut && !lines.empty()) lines.erase(lines.begin());
    std::string last;
    for (std::size_t i = lines.size() > std::size_t(count) ? lines.size() - std::size_t(count) : 0; i < lines.size(); ++i)
        last += lines[i] + "\n";
    return last;
}

// The source is left with fd_ at -1, so its destructor does not wait for, close or reap what now
// belongs to the new object.
EngineStart::EngineStart(EngineStart&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)),
      helper_(std::exchange(o.helper_, -1)),
      program_(std::move(o.program_)),
      profile_(std::move(o.profile_)),
      outcome_(std::move(o.outcome_)) {}

EngineStart& EngineStart::operator=(EngineStart&& o) noexcept {
    if (this != &o) {
        // A start still being watched is collected first; overwriting it would leak its descriptor
        // and leave its helper a zombie. This can block until that watch ends.
        if (fd_ >= 0) Finish();
        fd_ = std::exchange(o.fd_, -1);
        helper_ = std::exchange(o.helper_, -1);
        program_ = std::move(o.program_);
        profile_ = std::move(o.profile_);
        outcome_ = std::move(o.outcome_);
    }
    return *this;
}

EngineStart::~EngineStart() {
    // Dropping an unfinished start blocks until its watch ends, about two seconds at most. The
    // engine itself is not stopped.
    if (fd_ >= 0) Finish();
}

EngineStart EngineStart::Begin(const EngineCommand& command, const std::string& profile, const std::string& log_file) {
    EngineStart s;
    s.program_ = command.program;
    s.profile_ = profile;
    s.outcome_.log_file = log_file;
    const std::string named = "The engine program \"" + command.program + "\" of the profile " + profile;
    auto fail = [&](EngineFailure failure, const std::string& why, const std::string& detail = {}) {
        s.outcome_.failure = failure;
        s.outcome_.detail = detail;
        s.outcome_.message = why;
        return std::move(s);
    };
    if (command.program.empty())
        return fail(EngineFailure::kNoProgram, "The profile " + profile + " names no engine program");
    std::string path = FindProgram(command.program);
    std::error_code ec;
    // The engine changes into its working folder before it runs: a program named relative to
    // the current folder is made absolute now, while it still names the checked file.
    if (!path.empty() && fs::path(path).is_relative()) {
        const fs::path absolute = fs::absolute(path, ec);
        if (!ec) path = absolute.string();
    }
    if (path.empty() || !fs::exists(path, ec)) return fail(EngineFailure::kNotFound, named + " does not exist");
    if (!Executable(path)) return fail(EngineFailure::kNotExecutable, named + " is not an executable file");
    if (!command.workdir.empty() && !fs::is_directory(command.workdir, ec))
        return fail(EngineFailure::kNoWorkingFolder,
                    "The working folder \"" + command.workdir + "\" of the profile " + profile + " does not exist",
                    command.workdir);

    if (log_file.empty())
        return fail(EngineFailure::kLogNotWritable, "Cannot write the engine's log: " + NoUserFolderMessage(),
                    NoUserFolderMessage());
    const fs::path log(log_file);
    if (log.has_parent_path()) fs::create_directories(log.parent_path(), ec);
    // O_NONBLOCK: a FIFO in the log's place makes the open fail at once instead of waiting.
    const int log_fd = ::open(log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    struct stat log_st{};
    if (log_fd >= 0 && (::fstat(log_fd, &log_st) != 0 || !S_ISREG(log_st.st_mode))) {
        ::close(log_fd);
        const std::string why = "it is not a regular file";
        return fail(EngineFailure::kLogNotWritable, "Cannot write the engine's log " + log_file + ": " + why, why);
    }
    if (log_fd >= 0) ::fcntl(log_fd, F_SETFL, ::fcntl(log_fd, F_GETFL) & ~O_NONBLOCK);
    if (log_fd < 0) {
        const std::string why = std::strerror(errno);
        return fail(EngineFailure::kLogNotWritable, "Cannot write the engine's log " + log_file + ": " + why, why);
    }
    const int null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(log_fd);
        if (null_fd >= 0) ::close(null_fd);
        return fail(EngineFailure::kCannotStart, named + " cannot be started: " + std::strerror(e), std::strerror(e));
    }

    // Everything the child processes use is made before the fork: after it, only calls that are
    // safe in a forked copy of a threaded program.
    std::vector<std::string> words{path};
    words.insert(words.end(), command.args.begin(), command.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const char* workdir = command.workdir.empty() ? nullptr : command.workdir.c_str();
    sigset_t all;
    sigemptyset(&all);

    const pid_t helper = ::fork();
    if (helper == 0) {
        // The helper: a new session, the engine as its child, the watch, the report.
        const int out = pipe_fds[1];
        ::setsid();
        ::signal(SIGCHLD, SIG_DFL);
        const pid_t engine = ::fork();
        if (engine == 0) {
            ::sigprocmask(SIG_SETMASK, &all, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            if (workdir && ::chdir(workdir) != 0) {
                Send(out, kChdirFailed, errno);
                ::_exit(127);
            }
            if (null_fd >= 0) ::dup2(null_fd, 0);
            ::dup2(log_fd, 1);
            ::dup2(log_fd, 2);
            // No other descriptor of the editor reaches the engine.
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            ::execv(argv[0], argv.data());
            Send(out, kExecFailed, errno);
            ::_exit(127);
        }
        if (engine < 0) {
            Send(out, kForkFailed, errno);
            ::_exit(1);
        }
        constexpr int kStepMs = 10;
        for (int waited = 0; waited < kEngineWatchMilliseconds; waited += kStepMs) {
            int status = 0;
            if (::waitpid(engine, &status, WNOHANG) == engine) {
                Send(out, kEnded, status);
                ::_exit(0);
            }
            const timespec step{0, kStepMs * 1000000L};
            ::nanosleep(&step, nullptr);
        }
        // Still running: the helper ends, and the engine becomes the init process's to reap.
        Send(out, kRunning, 0);
        ::_exit(0);
    }
    const int fork_error = errno;
    ::close(pipe_fds[1]);
    ::close(log_fd);
    if (null_fd >= 0) ::close(null_fd);
    if (helper < 0) {
        ::close(pipe_fds[0]);
        return fail(EngineFailure::kCannotStart, named + " cannot be started: " + std::strerror(fork_error),
                    std::strerror(fork_error));
    }
    s.fd_ = pipe_fds[0];
    s.helper_ = helper;
    return s;
}

EngineOutcome EngineStart::Finish() {
    // Covers a start that failed in Begin as well as a repeated call; both return the stored
    // outcome without waiting.
    if (fd_ < 0) return outcome_;
    std::vector<Record> records;
    for (;;) {
        Record r{};
        const ssize_t n = ::read(fd_, &r, sizeof r);
        if (n < 0 && errno == EINTR) continue;
        if (n != ssize_t(sizeof r)) break;  // end of the pipe: the helper and the engine's copy closed it
        records.push_back(r);
    }
    ::close(fd_);
    fd_ = -1;
    // The helper has closed the pipe by now and is exiting, so this wait is short; it keeps the
    // helper from staying a zombie.
    while (::waitpid(helper_, nullptr, 0) < 0 && errno == EINTR) {
    }
    helper_ = -1;

    const std::string named = "The engine program \"" + program_ + "\" of the profile " + profile_;
    EngineOutcome& o = outcome_;
    // Failures are looked for in a pass of their own. A failed exec usually leaves two records,
    // kExecFailed and then kEnded with status 127, and the first one holds the real reason.
    for (const Record& r : records) {
        switch (r.report) {
            case kChdirFailed:
                o.failure = EngineFailure::kCannotEnterFolder;
                o.detail = std::strerror(r.value);
                o.message = named + " cannot run in its working folder: " + o.detail;
                return o;
            case kExecFailed:
            case kForkFailed:
                o.failure = EngineFailure::kCannotStart;
                o.detail = std::strerror(r.value);
                o.message = named + " cannot be started: " + o.detail;
                return o;
            default: break;
        }
    }
    for (const Record& r : records) {
        if (r.report == kRunning) {
            o.ok = true;
            o.message = "Started \"" + program_ + "\" (profile " + profile_ + "); its output goes to " + o.log_file;
            return o;
        }
        if (r.report != kEnded) continue;
        o.ended = true;
        const int status = r.value;
        if (WIFEXITED(status)) o.exit_status = WEXITSTATUS(status);
        // When a signal ended the engine, exit_status keeps its -1, so the test for 0 below cannot
        // take it for a good end.
        if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
        if (o.exit_status == 0) {
            o.ok = true;
            o.message = "\"" + program_ + "\" (profile " + profile_ + ") ended at once without an error; its output is in " +
                        o.log_file;
            return o;
        }
        const std::string how = o.signal ? "was ended by signal " + SignalName(o.signal)
                                         : "ended with exit status " + std::to_string(o.exit_status);
        o.failure = EngineFailure::kEndedBadly;
        o.detail = LastLines(o.log_file, kEngineLogLines);
        o.message = "The engine \"" + program_ + "\" of the profile " + profile_ + " " + how +
                    " within its first two seconds. The last lines of its log " + o.log_file + ":\n" + o.detail;
        return o;
    }
    // The pipe closed without a usable record, for example because the helper was killed.
    o.failure = EngineFailure::kNotWatched;
    o.message = named + " could not be watched while it started";
    return o;
}

EngineOutcome LaunchEngine(const EngineCommand& command, const std::string& profile, const std::string& log_file) {
    // Blocks the caller for the whole watch; an event loop should keep the EngineStart and wait on
    // WatchFd instead.
    return EngineStart::Begin(command, profile, log_file).Finish();
}

}  // namespace vm
