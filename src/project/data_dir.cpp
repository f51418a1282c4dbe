/*
 * Picks the folder to read data files from: the chosen one if given, else the program's own folder
 * or the installed one relative to it, whichever first holds the wanted file.
 */
#include "data_dir.h"

#include <filesystem>

namespace vm {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec || !exe.has_parent_path() ? std::string(".") : exe.parent_path().string();
}

std::string FindDataDir(const std::string& chosen, const std::string& file, const std::string& program_dir) {
    if (!chosen.empty()) return chosen;
    std::error_code ec;
    if (fs::is_regular_file(fs::path(program_dir) / file, ec)) return program_dir;
    const fs::path installed = (fs::path(program_dir) / kInstalledDataDir).lexically_normal();
    if (fs::is_regular_file(installed / file, ec)) return installed.string();
    return program_dir;
}

// The program's folder is looked up only when nothing was chosen, as a chosen folder is returned
// unchecked.
std::string FindDataDir(const std::string& chosen, const std::string& file) {
    return FindDataDir(chosen, file, chosen.empty() ? ProgramFolder() : std::string());
}

}  // namespace vm
