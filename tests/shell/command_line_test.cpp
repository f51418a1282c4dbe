// The editor's command line: --version, --help and an unknown option, run as a process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "project/binio.h"
#include "support/temp_dir.h"
#include "vm_version.h"

namespace vm {
namespace {

// Runs the editor through the shell in a temporary folder and checks its exit code and both output
// streams. RunEditor sends the streams to files there, reads them back with Text and returns them
// with the code; the tests then search them for the expected words.
struct Ran {
    int code;
    std::string out, err;
};

std::string Text(const std::string& path) {
    std::vector<uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs the editor on the offscreen platform, or with `display` false with no display at all.
Ran RunEditor(const test::TempDir& dir, const std::string& args, bool display = true) {
    const std::string platform =
        display ? "QT_QPA_PLATFORM=offscreen" : "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    // Changing folder first puts out.txt and err.txt in the test's own folder, and ">" empties
    // them on each run, so runs do not mix. VM_CONFIG_DIR may follow either form of `platform`:
    // the shell reads it as one more assignment, and env as one of its arguments.
    const std::string command = "cd '" + dir.path().string() + "' && " + platform + " VM_CONFIG_DIR='" +
                                dir.path().string() + "' '" VM_EDITOR "' " + args + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code, so the code is taken out of it. -1 stands
    // for a shell that did not exit normally and matches no code expected here.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(dir.file("out.txt")), Text(dir.file("err.txt"))};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(EditorCommandLine, VersionAndHelp) {
    test::TempDir dir;
    Ran v = RunEditor(dir, "--version");
    EXPECT_EQ(v.code, 0) << v.err;
    EXPECT_EQ(v.out, std::string("vaultmason ") + kVersion + "\n");
    for (const char* help : {"--help", "-h"}) {
        Ran h = RunEditor(dir, help);
        EXPECT_EQ(h.code, 0) << h.err;
        for (const char* part : {"Usage: ", "[options] [FILE.vlt]", "--version", "The project to open."})
            EXPECT_TRUE(Has(h.out, part)) << help << ": " << part << "\n" << h.out;
    }
    // --help-all adds the window toolkit's own options.
    Ran all = RunEditor(dir, "--help-all");
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_TRUE(Has(all.out, "[FILE.vlt]") && Has(all.out, "-platform")) << all.out;
}

// --version and --help need no display: they print before any window system is asked for.
TEST(EditorCommandLine, VersionAndHelpWithoutADisplay) {
    test::TempDir dir;
    Ran v = RunEditor(dir, "--version", false);
    EXPECT_EQ(v.code, 0) << v.err;
    EXPECT_EQ(v.out, std::string("vaultmason ") + kVersion + "\n");
    for (const char* help : {"--help", "-h"}) {
        Ran h = RunEditor(dir, help, false);
        EXPECT_EQ(h.code, 0) << h.err;
        EXPECT_TRUE(Has(h.out, "Usage: ") && Has(h.out, "vaultmason [options] [FILE.vlt]")) << help << "\n" << h.out;
        EXPECT_TRUE(Has(h.out, "The project to open.")) << h.out;
    }
}

TEST(EditorCommandLine, UnknownOptionIsAnErrorWithTheUsage) {
    test::TempDir dir;
    for (const char* option : {"--bogus", "-x"}) {
        Ran r = RunEditor(dir, option);
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_EQ(r.out, "") << option;
        // The message names the option without its dashes. The second character tells how many to
        // skip: two for "--bogus", giving 'bogus', and one for "-x", giving 'x'.
        EXPECT_TRUE(Has(r.err, std::string("Unknown option '") + (option + (option[1] == '-' ? 2 : 1)) + "'"))
            << option << ": " << r.err;
        EXPECT_TRUE(Has(r.err, "Usage: ")) << r.err;
    }
}

}  // namespace
}  // namespace vm
