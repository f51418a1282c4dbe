#pragma once
// The tests' stand-in engine (tests/play/stub_engine.sh, VM_STUB_ENGINE) and what it recorded.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

namespace vm::test {

struct StubRecord {
    bool found = false;
    std::string cwd;
    std::vector<std::string> args;
    long pid = 0, parent = 0, session = 0;  // from its /proc stat line
};

// Reads the record the stub wrote at `path` (and path.stat).
inline StubRecord ReadStubRecord(const std::string& path) {
    StubRecord r;
    std::ifstream in(path, std::ios::binary);
    if (!in) return r;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\0') {
            words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (words.empty()) return r;
    r.found = true;
    r.cwd = words[0];
    r.args.assign(words.begin() + 1, words.end());
    std::ifstream stat(path + ".stat");
    std::string line;
    std::getline(stat, line);
    // pid (comm) state ppid pgrp session ...: the name may hold blanks, so read after ')'.
    const auto close = line.rfind(')');
    if (close != std::string::npos) {
        r.pid = std::atol(line.c_str());
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        long pgrp = 0;
        rest >> state >> r.parent >> pgrp >> r.session;
    }
    return r;
}

// The record once the stub has written it: an engine still running after its first two
// seconds may write it late on a busy machine. Gives up after about ten seconds.
inline StubRecord WaitForStubRecord(const std::string& path) {
    for (int i = 0; i < 1000; ++i) {
        StubRecord r = ReadStubRecord(path);
        if (r.found) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ReadStubRecord(path);
}

// Sets what the stub does and where it records, for the engines started after this call.
inline void SetStub(const std::string& record, const std::string& mode = "") {
    setenv("VM_STUB_RECORD", record.c_str(), 1);
    setenv("VM_STUB_MODE", mode.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove(record, ec);
}

}  // namespace vm::test
