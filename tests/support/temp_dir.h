/*
 * Construction creates a uniquely named folder under the system's temporary directory and
 * destruction deletes it, so paths from file() and path() are usable just while the object lives.
 */
#pragma once
// A fresh folder for one test, removed with its contents afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vm::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vmtest-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so path_ is taken after it.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vm::test
