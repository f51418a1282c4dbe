#pragma once
// The engine profiles: per level kind the program that plays a built level, its arguments and
// its working folder, kept in "engines.cnf" in the user's settings folder. The file is an INI file
// a user or a script can write by hand:
//
//   [tr2]
//   program=/opt/engine/run
//   arguments=--level "{level}"
//   workdir={dir}
//
// one section per kind ([tr1], [tub], [tr2], [tr3]). Lines starting with ';' or '#' are
// comments; a value runs to the end of its line. Writing keeps every other line, key and section
// of the file as it was.
#include <string>
#include <vector>

namespace vm {

struct EngineProfile {
    std::string program;    // the program file; a name without '/' is looked up on PATH
    std::string arguments;  // a template: see engine_command.h
    std::string workdir;    // a template; empty: the program's folder
    bool empty() const { return program.empty(); }
};

// The section of a level kind ("tr1", "tub", "tr2", "tr3"); "" for kKindNone or an unknown kind.
const char* ProfileSection(int kind);
// The kind's name as the user reads it ("Tomb Raider 2"); "" for an unknown kind.
const char* ProfileKindName(int kind);
// "Tomb Raider 2 [tr2]": how messages name a profile.
std::string ProfileLabel(int kind);

// engines.cnf in UserConfigDir().
std::string DefaultEnginesFile();

class EngineProfiles {
public:
    explicit EngineProfiles(std::string file = DefaultEnginesFile()) : file_(std::move(file)) {}

    // Reads the file; a missing file gives no profiles. False with the reason when the file
    // exists but cannot be read.
    bool Load(std::string* error = nullptr);
    // The profile of a kind; empty when the file has none.
    EngineProfile Get(int kind) const;
    // Sets the kind's three keys (line breaks in a value become blanks).
    void Set(int kind, const EngineProfile& profile);
    // Writes the file (through a temporary file in the same folder, made with the folder when
    // missing). False with the reason when it cannot be written.
    bool Save(std::string* error = nullptr) const;

    const std::string& File() const { return file_; }
    // The file's lines as they will be written.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string Value(const std::string& section, const std::string& key) const;
    void SetValue(const std::string& section, const std::string& key, const std::string& value);

    std::string file_;
    std::vector<std::string> lines_;
};

}  // namespace vm
