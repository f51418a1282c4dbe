#include "user_dirs.h"

#include <cstdlib>

namespace vm {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// $HOME, or the root folder when it is not set.
std::string Home() {
    std::string home = Env("HOME");
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home.empty() || home == "/" ? std::string() : home;
}

// $xdg_variable/vaultmason, else ~/fallback/vaultmason. A relative $xdg_variable is not a
// folder of the user's and counts as unset.
std::string XdgDir(const char* xdg_variable, const char* fallback) {
    const std::string xdg = Env(xdg_variable);
    return (xdg.empty() || xdg[0] != '/' ? Home() + "/" + fallback : xdg) + "/vaultmason";
}

}  // namespace

std::string UserConfigDir() {
    const std::string dir = Env("VM_CONFIG_DIR");
    return dir.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : dir;
}

std::string UserCacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

std::string UserDataDir() {
    const std::string xdg = Env("XDG_DATA_HOME");
    const std::string home = Env("HOME");
    if ((xdg.empty() || xdg[0] != '/') && (home.empty() || home[0] != '/')) return {};
    return XdgDir("XDG_DATA_HOME", ".local/share");
}

}  // namespace vm
