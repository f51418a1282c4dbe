#pragma once
// Where the programs find their data files (floor.dat, solid.bmp, vaultmason.jpg): the folder the
// user names, else the program's own folder (the build tree), else the installed data folder
// ../share/vaultmason beside the program's bin folder.
#include <string>

namespace vm {

// The installed data folder, relative to the folder of the program.
inline constexpr char kInstalledDataDir[] = "../share/vaultmason";

// The folder of the running program (the real path of /proc/self/exe); "." when it is unknown.
std::string ProgramFolder();

// The folder to read the data file `file` from: `chosen` when it is not empty (it is taken as it
// is, even when the file is missing there, so the read names the folder the user gave); else
// program_dir when the file lies there; else program_dir/../share/vaultmason when it lies there;
// else program_dir, so that a missing file is reported in the program's folder.
std::string FindDataDir(const std::string& chosen, const std::string& file, const std::string& program_dir);

// The same from the running program's folder.
std::string FindDataDir(const std::string& chosen, const std::string& file);

}  // namespace vm
