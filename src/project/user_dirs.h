#pragma once
// The per-user folders of the programs' own files.
#include <string>

namespace vm {

// The user's home folder: $HOME when it names an absolute folder other than the root, else the
// home the password database gives the user the program runs as (with the same test); empty when
// neither does, so that nothing is read or written under the root or wherever the program runs.
std::string UserHome();
// The rule of UserHome over given values: trailing slashes dropped, "/" and relative paths none.
std::string HomeFolder(const std::string& env_home, const std::string& password_home);

// The folder of the settings files (rconfig.cnf, engines.cnf, autosave.cnf, windows.cnf):
// $VM_CONFIG_DIR when set, else vaultmason in an absolute $XDG_CONFIG_HOME, else
// ~/.config/vaultmason; empty when there is no home (NoUserFolderMessage says why).
std::string UserConfigDir();
// The folder of files that may be thrown away (the engine's log): vaultmason in
// $XDG_CACHE_HOME, by default ~/.cache/vaultmason; empty when there is no home.
std::string UserCacheDir();
// The folder of the programs' kept data (the automatic copies): vaultmason in $XDG_DATA_HOME, by
// default ~/.local/share/vaultmason; empty when there is no home.
std::string UserDataDir();
// The file `name` in `folder`; empty when the folder is.
std::string FileInFolder(const std::string& folder, const std::string& name);
// Why a folder above is empty, for the messages that refuse to read or write there.
std::string NoUserFolderMessage();

}  // namespace vm
