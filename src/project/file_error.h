#pragma once
// Errors of the file routines: they carry the file's path and the reason and end the current
// command; the window layer shows what() in a message box.
#include <stdexcept>
#include <string>

namespace vm {

class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

}  // namespace vm
