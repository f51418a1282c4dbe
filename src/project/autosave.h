#pragma once
// Timed copies of the project in the user's data folder, and the session locks that tell a
// crashed editor from one that ended normally.
//
// Layout under the root ($XDG_DATA_HOME/vaultmason/autosave):
//   <name>-<hash>/      one folder per project path (hash of the absolute path), "unsaved" for
//                       projects without a file; source.txt names the project's path
//     YYYYMMDD-HHMMSS-<pid>-<n>.vlt   a copy, with side files of the same stem (e.g. .itm)
//   sessions/<pid>.lock one per running editor, held locked while it runs and removed when it
//                       ends normally; a lock file that nobody holds was left by a crash.
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace vm {

constexpr int kDefaultAutosaveSeconds = 300;
constexpr int kAutosaveCopiesKept = 10;

// autosave in UserDataDir(); empty when there is no such folder.
std::string AutosaveRoot();
// autosave.cnf in UserConfigDir(): the settings file of AutosaveSeconds.
std::string AutosaveSettingsFile();

// The interval in seconds: VM_AUTOSAVE_SECONDS when it holds a number, else the line
// "interval_seconds=N" of the settings file (autosave.cnf in the user's config folder), else
// five minutes. 0 turns autosave off.
int AutosaveSeconds(const std::string& settings_file);
// The same from the settings text and the variable's value (nullptr when unset).
int ParseAutosaveSeconds(const std::string& settings_text, const char* env_value);

// A side file saved with the copy: its extension (".itm") and bytes.
struct AutosaveExtra {
    std::string extension;
    std::vector<uint8_t> bytes;
};

struct AutosaveCopy {
    std::string file;          // the copy's .vlt
    std::string project_path;  // the project it is a copy of; empty for an unsaved project
    std::time_t time = 0;      // when it was written
    int pid = 0;               // the editor that wrote it
    std::vector<std::string> extras;  // side files written with it
};

class AutosaveStore {
public:
    explicit AutosaveStore(std::string root, int pid = 0);

    const std::string& Root() const { return root_; }
    // The folder of a project path (absolute or relative); "unsaved" for an empty path.
    std::string FolderFor(const std::string& project_path) const;

    // Writes a copy of the project (and its side files) into the project's folder, each file
    // written beside its name and renamed into place, then removes the copies past the newest
    // ten that no running editor still owns. Never writes over project_path itself. Returns the
    // copy's path. Throws FileError.
    std::string Write(const std::string& project_path, const std::vector<uint8_t>& project_bytes,
                      const std::vector<AutosaveExtra>& extras = {});

    // Every copy, newest first.
    std::vector<AutosaveCopy> List() const;

private:
    void Prune(const std::string& folder) const;

    std::string root_;
    int pid_;
    unsigned counter_ = 0;
};

// The lock of this editor's session, held from construction to destruction (a normal end).
class SessionLock {
public:
    // Creates and locks <root>/sessions/<pid>.lock. A lock that cannot be made leaves the editor
    // without one (Held() false); nothing else depends on it.
    explicit SessionLock(const std::string& root, int pid = 0);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;
    bool Held() const { return fd_ >= 0; }

    // The sessions that ended without removing their lock: lock files nobody holds. Asked before
    // this editor takes its own lock, a crashed session of the same pid is found too.
    static std::vector<int> CrashedSessions(const std::string& root);
    // True while the editor of pid holds its lock.
    static bool Running(const std::string& root, int pid);
    // Removes a crashed session's lock once its copies were offered.
    static void Forget(const std::string& root, int pid);

private:
    std::string path_;
    int fd_ = -1;
};

// The copies crashed sessions left that are newer than the project file they were made from
// (or whose project has no file), newest first.
std::vector<AutosaveCopy> RecoverableCopies(const AutosaveStore& store, const std::vector<int>& crashed);

}  // namespace vm
