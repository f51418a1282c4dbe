#include "user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vm {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The home folder of the user the program runs as, from the password database; empty when it
// has no entry.
std::string PasswordHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(std::size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

// $xdg_variable/vaultmason, else <home>/fallback/vaultmason; empty when neither names a folder.
// A relative $xdg_variable is not a folder of the user's and counts as unset.
std::string XdgDir(const char* xdg_variable, const char* fallback) {
    const std::string xdg = Env(xdg_variable);
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/vaultmason";
    const std::string home = UserHome();
    return home.empty() ? std::string() : home + "/" + fallback + "/vaultmason";
}

}  // namespace

std::string HomeFolder(const std::string& env_home, const std::string& password_home) {
    for (std::string home : {env_home, password_home}) {
        while (home.size() > 1 && home.back() == '/') home.pop_back();
        if (!home.empty() && home[0] == '/' && home != "/") return home;
    }
    return {};
}

std::string UserHome() { return HomeFolder(Env("HOME"), PasswordHome()); }

std::string UserConfigDir() {
    const std::string dir = Env("VM_CONFIG_DIR");
    return dir.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : dir;
}

std::string UserCacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

std::string UserDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }

std::string FileInFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string() : folder + "/" + name;
}

std::string NoUserFolderMessage() {
    return "no folder for the settings: $HOME is not set (or is /) and the password database names no home "
           "folder for this user; set HOME (or VM_CONFIG_DIR for the settings)";
}

}  // namespace vm
