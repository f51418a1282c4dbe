#pragma once
// The per-user folders of the programs' own files.
#include <string>

namespace vm {

// The folder of the settings files (rconfig.cnf, engines.cnf, autosave.cnf): $VM_CONFIG_DIR when
// set, else vaultmason in $XDG_CONFIG_HOME, by default ~/.config/vaultmason.
std::string UserConfigDir();
// The folder of files that may be thrown away (the engine's log): vaultmason in
// $XDG_CACHE_HOME, by default ~/.cache/vaultmason.
std::string UserCacheDir();
// The folder of the programs' kept data (the automatic copies): vaultmason in $XDG_DATA_HOME, by
// default ~/.local/share/vaultmason; empty when neither $XDG_DATA_HOME nor $HOME names a folder,
// so that nothing is written relative to wherever the program runs.
std::string UserDataDir();

}  // namespace vm
