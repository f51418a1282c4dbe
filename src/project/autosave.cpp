#include "autosave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "binio.h"
#include "file_error.h"
#include "user_dirs.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

constexpr char kUnsavedFolder[] = "unsaved";
constexpr char kSessionsFolder[] = "sessions";
constexpr char kSourceFile[] = "source.txt";

// The result becomes part of folder names, so other constants or another order of steps would send
// a project's new copies to a different folder than its old ones. Overflow in the multiplication
// wraps, as unsigned arithmetic does.
uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Works on the text of the path: "a/../b" and "b" come out equal, but links are not followed, so a
// link and its target count as two projects.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) return path;
    return p.lexically_normal().string();
}

// Nanoseconds of a file's last change; -1 when it does not exist.
long long ModifiedNs(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return (long long)st.st_mtim.tv_sec * 1000000000ll + st.st_mtim.tv_nsec;
}

// "YYYYMMDD-HHMMSS-<pid>-<n>": the pid, or 0 for a name of another form.
int PidOfCopy(const std::string& stem) {
    unsigned date = 0, time = 0;
    int pid = 0;
    unsigned n = 0;
    char tail = 0;
    // The last %c matches only if something follows the counter, so exactly four fields means the
    // whole stem fits: an ending of "-812-3" gives 812, while "-812-3x" fills five fields and
    // gives 0.
    if (std::sscanf(stem.c_str(), "%8u-%6u-%d-%u%c", &date, &time, &pid, &n, &tail) != 4) return 0;
    return pid > 0 ? pid : 0;
}

// A note or settings file of the copies: empty when there is none, or something else in its place.
std::string ReadText(const fs::path& path) {
    try {
        return ReadOwnFile(path.string()).value_or(std::string());
    } catch (const FileError&) {
        return {};
    }
}

std::string LockPath(const std::string& root, int pid) {
    return (fs::path(root) / kSessionsFolder / (std::to_string(pid) + ".lock")).string();
}

int OwnPid(int pid) { return pid > 0 ? pid : int(::getpid()); }

// Session locks are open-file-description locks on the whole file: a look at another editor's
// lock (F_OFD_GETLK) takes no lock itself, so it can never make that editor's own lock fail.
struct flock WholeFile(short type) {
    // Start and length stay zero, and a length of zero reaches to the end of the file however it
    // grows. The pid field must also be zero for the F_OFD commands.
    struct flock l{};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    return l;
}

// True when the file at `fd` is the one at `path` (not removed or replaced since it was opened).
bool SameFile(int fd, const std::string& path) {
    struct stat a{}, b{};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string AutosaveRoot() { return FileInFolder(UserDataDir(), "autosave"); }

std::string AutosaveSettingsFile() { return FileInFolder(UserConfigDir(), "autosave.cnf"); }

// A value that is not a number falls through to the next source: "abc" in the variable and
// "interval_seconds=60" in the text give 60. Zero counts as a number and is returned.
int ParseAutosaveSeconds(const std::string& settings_text, const char* env_value) {
    auto number = [](std::string s, int& out) {
        while (!s.empty() && std::isspace((unsigned char)s.back())) s.pop_back();
        while (!s.empty() && std::isspace((unsigned char)s.front())) s.erase(s.begin());
        // Digits only and at most six of them, so std::stoi can neither throw nor overflow.
        if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        out = std::stoi(s);
        return true;
    };
    int v = 0;
    if (env_value && number(env_value, v)) return v;
    std::istringstream lines(settings_text);
    std::string line;
    const std::string key = "interval_seconds=";
    while (std::getline(lines, line))
        if (line.compare(0, key.size(), key) == 0 && number(line.substr(key.size()), v)) return v;
    return kDefaultAutosaveSeconds;
}

int AutosaveSeconds(const std::string& settings_file) {
    return ParseAutosaveSeconds(ReadText(settings_file), std::getenv("VM_AUTOSAVE_SECONDS"));
}

// ---- AutosaveStore ----

AutosaveStore::AutosaveStore(std::string root, int pid) : root_(std::move(root)), pid_(OwnPid(pid)) {}

std::string AutosaveStore::FolderFor(const std::string& project_path) const {
    if (project_path.empty()) return (fs::path(root_) / kUnsavedFolder).string();
    const std::string abs = Absolute(project_path);
    // A readable part from the file's name, then the hash that tells equal names apart.
    std::string name;
    for (char c : fs::path(abs).stem().string()) {
        if (name.size() >= 40) break;
        name += std::isalnum((unsigned char)c) || c == '-' || c == '_' ? c : '_';
    }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", (unsigned long long)Fnv1a(abs));
    // The stem is empty for a path ending in a slash, hence the fallback name. "/a/my map.x" gives
    // "my_map-" and 16 hex digits.
    return (fs::path(root_) / ((name.empty() ? "project" : name) + "-" + hash)).string();
}

std::string AutosaveStore::Write(const std::string& project_path, const std::vector<uint8_t>& project_bytes,
                                 const std::vector<AutosaveExtra>& extras) {
    if (root_.empty()) throw FileError("autosave", "no folder for automatic copies (HOME is not set)");
    const std::string folder = FolderFor(project_path);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw FileError(folder, "cannot create the folder: " + ec.message());
    if (!project_path.empty()) {
        const std::string source = (fs::path(folder) / kSourceFile).string();
        const std::string abs = Absolute(project_path);
        // Must be in place before the first copy, since List skips a project folder whose
        // source.txt is missing or empty.
        if (ReadText(source) != abs) WriteFileReplacing(source, abs.data(), abs.size());
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The counter separates copies made within one second, the pid those of different editors. The
    // stamp only serves the name; List orders by modification time.
    const std::string stem = (fs::path(folder) / (std::string(stamp) + "-" + std::to_string(pid_) + "-" +
                                                  std::to_string(counter_++)))
                                 .string();
    const std::string copy = stem + ".vlt";
    // The user's own file is never a target, whatever the folders resolve to.
    const std::string user = project_path.empty() ? std::string() : Absolute(project_path);
    // The text comparison works even when the target does not exist yet; equivalent catches a
    // target that reaches the user's file through a link.
    auto check = [&](const std::string& target) {
        std::error_code e1;
        if (!user.empty() && (Absolute(target) == user || fs::equivalent(target, user, e1)))
            throw FileError(target, "an automatic copy would replace the project file");
    };
    // Side files first: a copy whose .vlt is there is complete. A copy that cannot be finished
    // (a full disk) takes its side files away with it.
    std::vector<std::string> written;
    try {
        for (const AutosaveExtra& e : extras) {
            check(stem + e.extension);
            WriteFileReplacing(stem + e.extension, e.bytes, WriteSync::kDurable);
            written.push_back(stem + e.extension);
        }
        check(copy);
        WriteFileReplacing(copy, project_bytes, WriteSync::kDurable);
    } catch (...) {
        // The error code overload does not throw, so the caller gets the original failure.
        for (const std::string& side : written) fs::remove(side, ec);
        throw;
    }
    // Comes last so that a failed write costs no older copy.
    Prune(folder);
    return copy;
}

std::vector<AutosaveCopy> AutosaveStore::List() const {
    std::vector<std::pair<long long, AutosaveCopy>> found;
    std::error_code ec;
    if (root_.empty() || !fs::is_directory(root_, ec)) return {};
    for (const fs::directory_entry& dir : fs::directory_iterator(root_, ec)) {
        if (!dir.is_directory(ec) || dir.path().filename() == kSessionsFolder) continue;
        const std::string source = dir.path().filename() == kUnsavedFolder ? std::string()
                                                                            : ReadText(dir.path() / kSourceFile);
        if (source.empty() && dir.path().filename() != kUnsavedFolder) continue;
        std::error_code e2;
        for (const fs::directory_entry& f : fs::directory_iterator(dir.path(), e2)) {
            // A copy still being written has a temporary name with ".tmp" and numbers after
            // ".vlt", so it fails the extension test.
            if (f.path().extension() != ".vlt" || !f.is_regular_file(e2)) continue;
            const int pid = PidOfCopy(f.path().stem().string());
            if (pid == 0) continue;
            AutosaveCopy c;
            c.file = f.path().string();
            c.project_path = source;
            c.pid = pid;
            // Full nanoseconds are kept for sorting. A file that has vanished meanwhile gives -1,
            // hence time 0 and a place at the end.
            const long long ns = ModifiedNs(c.file);
            c.time = std::time_t(ns / 1000000000ll);
            for (const fs::directory_entry& side : fs::directory_iterator(dir.path(), e2))
                if (side.path().stem() == f.path().stem() && side.path().extension() != ".vlt")
                    c.extras.push_back(side.path().string());
            found.emplace_back(ns, std::move(c));
        }
    }
    // Prune and RecoverableCopies both rely on newest first; the file name settles equal times.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.file > b.second.file;
    });
    std::vector<AutosaveCopy> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

void AutosaveStore::Prune(const std::string& folder) const {
    std::vector<AutosaveCopy> copies;
    for (AutosaveCopy& c : List())
        if (fs::path(c.file).parent_path() == fs::path(folder)) copies.push_back(std::move(c));
    // With 12 copies, those at index 10 and 11 are up for removal. Copies spared below can leave
    // more than ten in the folder.
    for (std::size_t i = kAutosaveCopiesKept; i < copies.size(); ++i) {
        const AutosaveCopy& c = copies[i];
        // Another running editor's copies are its own to keep.
        if (c.pid != pid_ && SessionLock::Running(root_, c.pid)) continue;
        std::error_code ec;
        // The .vlt goes first: if removal stops halfway, the rest are side files without a copy,
        // which the loop below clears up.
        fs::remove(c.file, ec);
        for (const std::string& side : c.extras) fs::remove(side, ec);
    }
    // Side files without their .vlt were left by a copy that was never finished (an editor
    // killed while writing it); a running editor's may still be on their way.
    std::error_code ec;
    for (const fs::directory_entry& f : fs::directory_iterator(folder, ec)) {
        const fs::path& side = f.path();
        if (side.extension() == ".vlt" || side.filename() == kSourceFile) continue;
        const int pid = PidOfCopy(side.stem().string());
        // Pid 0 marks a name this store did not form, and such files are left alone.
        if (pid == 0 || fs::exists(fs::path(side).replace_extension(".vlt"), ec)) continue;
        if (pid != pid_ && SessionLock::Running(root_, pid)) continue;
        fs::remove(side, ec);
    }
}

// ---- SessionLock ----

SessionLock::SessionLock(const std::string& root, int pid) {
    if (root.empty()) return;
    path_ = LockPath(root, OwnPid(pid));
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    // Another editor may remove a crashed session's lock file of this pid between the open and
    // the lock: then the lock is taken again on the file made anew.
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        // The lock belongs to the open file, which a child process would share, so without
        // O_CLOEXEC a started program could keep the lock alive after this editor ended.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        struct flock l = WholeFile(F_WRLCK);
        // Does not wait for a holder. A lock on a file no longer at the path would be worthless,
        // because Running opens it by name.
        if (::fcntl(fd_, F_OFD_SETLK, &l) != 0 || !SameFile(fd_, path_)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) return;
    const std::string text = std::to_string(OwnPid(pid)) + "\n";
    if (::ftruncate(fd_, 0) == 0 && ::write(fd_, text.data(), text.size()) < 0) {
        // The pid in the file is for people; the lock is what counts.
    }
}

SessionLock::~SessionLock() {
    // Without the lock the file may be another session's and stays. Otherwise it is unlinked while
    // still locked, so it is never seen unlocked, which would look like a crash.
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

bool SessionLock::Running(const std::string& root, int pid) {
    const std::string path = LockPath(root, pid);
    // O_NONBLOCK: a FIFO in the lock's place does not hold the look up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock l = WholeFile(F_RDLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

std::vector<int> SessionLock::CrashedSessions(const std::string& root) {
    std::vector<int> out;
    std::error_code ec;
    const fs::path dir = fs::path(root) / kSessionsFolder;
    if (root.empty() || !fs::is_directory(dir, ec)) return out;
    for (const fs::directory_entry& f : fs::directory_iterator(dir, ec)) {
        if (f.path().extension() != ".lock") continue;
        const std::string stem = f.path().stem().string();
        if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int pid = std::atoi(stem.c_str());
        if (pid > 0 && !Running(root, pid)) out.push_back(pid);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void SessionLock::Forget(const std::string& root, int pid) {
    std::error_code ec;
    // Asked again because a new editor may have been given the same pid since the crash was found.
    if (!Running(root, pid)) fs::remove(LockPath(root, pid), ec);
}

std::vector<AutosaveCopy> RecoverableCopies(const AutosaveStore& store, const std::vector<int>& crashed) {
    const std::set<int> dead(crashed.begin(), crashed.end());
    std::vector<AutosaveCopy> out;
    std::set<std::string> seen;  // the newest copy of each project
    for (AutosaveCopy& c : store.List()) {
        if (!dead.count(c.pid) || seen.count(c.project_path)) continue;
        // Marked before the age test: if the newest copy is no newer than the project file, older
        // ones need not be tried.
        seen.insert(c.project_path);
        const long long project = c.project_path.empty() ? -1 : ModifiedNs(c.project_path);
        // Equal times count as already saved. A project file that is gone gives -1, so its copy is
        // offered.
        if (project >= 0 && ModifiedNs(c.file) <= project) continue;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace vm
