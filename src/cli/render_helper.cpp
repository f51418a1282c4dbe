// `render` runs the render helper program, which alone links the GL libraries, and passes on what
// it writes and its exit code.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>

#include "commands.h"
#include "project/data_dir.h"
#include "render_room.h"

// POSIX leaves it to the program to declare this; it is passed on below so that the helper gets
// the same environment.
extern char** environ;

namespace vm::cli {

namespace {

namespace fs = std::filesystem;

// Holds the one renderer setting of the process. Returning a reference lets SetInProcessRenderer
// assign it and CmdRender read it; null means that the helper program is used.
CommandFn& InProcessRenderer() {
    static CommandFn renderer = nullptr;
    return renderer;
}

// The helper beside the program (the build tree), else in ../lib/vaultmason (the install).
std::string FindRenderHelper(const std::string& program_dir) {
    // With an error code argument is_regular_file returns false for a missing or unreadable path
    // instead of throwing, so the search simply goes on.
    std::error_code ec;
    const fs::path beside = fs::path(program_dir) / kRenderHelperName;
    if (fs::is_regular_file(beside, ec)) return beside.string();
    // Normalising removes the "..": from /usr/bin the result is
    // /usr/lib/vaultmason/vaultmason-render.
    const fs::path installed = (fs::path(program_dir) / kInstalledHelperDir / kRenderHelperName).lexically_normal();
    if (fs::is_regular_file(installed, ec)) return installed.string();
    return {};
}

// Lets unique_ptr close the stream on each way out; closing a tmpfile stream also deletes its
// file.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void CopyOut(std::FILE* f, std::ostream& to) {
    // The child wrote through a duplicated descriptor that shares this file's offset, which now
    // stands at the end. Without the rewind nothing would be read.
    std::rewind(f);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) to.write(buffer, std::streamsize(n));
}

}  // namespace

void SetInProcessRenderer(CommandFn renderer) { InProcessRenderer() = renderer; }

// Starts the helper, waits for it to end and then copies its output. Files suit this order: a
// child writing to a full pipe would block while this process waits for it. The two streams are
// passed on one after the other, so their original interleaving is lost.
int RunRenderHelper(const std::string& helper, const Args& args, std::ostream& out, std::ostream& err) {
    // Its output goes to two unnamed files and then to out and err, which need not be the
    // process's own streams.
    const File out_file(std::tmpfile()), err_file(std::tmpfile());
    if (!out_file || !err_file) {
        err << "render: cannot make a temporary file: " << std::strerror(errno) << "\n";
        return 1;
    }
    // posix_spawn wants a null-terminated array of char pointers. They point into helper and args,
    // which must stay unchanged until the call returns.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(helper.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out_file.get()), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err_file.get()), 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and need not set errno, so rc goes to strerror.
    if (rc != 0) {
        err << "render: cannot start " << helper << ": " << std::strerror(rc) << "\n";
        return 1;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            err << "render: lost the helper " << helper << ": " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    CopyOut(out_file.get(), out);
    CopyOut(err_file.get(), err);
    // Only a normal exit has an exit code; a helper ended by a signal is reported and gives 1.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    err << "render: " << helper << " ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n";
    return 1;
}

// The in-process renderer, when set, is used before any search for the helper, so no installed
// helper is needed then.
int CmdRender(const Args& args, std::ostream& out, std::ostream& err) {
    if (CommandFn renderer = InProcessRenderer()) return renderer(args, out, err);
    const std::string helper = FindRenderHelper(ProgramFolder());
    if (helper.empty()) {
        err << "render: the render helper " << kRenderHelperName << " is missing (looked beside "
            << ProgramFolder() << " and in " << kInstalledHelperDir << " beside it); reinstall Vaultmason\n";
        return 1;
    }
    return RunRenderHelper(helper, args, out, err);
}

}  // namespace vm::cli
