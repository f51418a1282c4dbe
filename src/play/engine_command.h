#pragma once
// From an engine profile and a built level to the exact program, words and folder to start.
// No shell ever reads the arguments: the program splits them itself.
//
// Splitting: blanks separate words; double quotes group blanks into a word ("a b" is one word,
// "" an empty one); inside quotes \" is a quote and \\ a backslash; every other character,
// ';', '$', '`', '|', '\'' included, is itself. After splitting, the placeholders {level} (the
// level's absolute path), {dir} (its folder) and {name} (its file name) are replaced inside each
// word, so a placeholder's value stays inside its word whatever it holds. A value that would begin
// with '-' (a file name "-x.phd") gets "./" in front, so that no engine takes it for an option.
#include <string>
#include <vector>

#include "engine_profiles.h"

namespace vm {

struct EngineCommand {
    std::string program;            // as the profile names it
    std::vector<std::string> args;  // the words after the program, placeholders replaced
    std::string workdir;            // where the program runs
};

// The words of a template; false with the reason when a quote is not closed.
bool SplitArguments(const std::string& text, std::vector<std::string>& words, std::string* error = nullptr);
// Replaces {level}, {dir} and {name} of the level at level_path (made absolute) in text; other
// braces are kept as they stand.
std::string ReplacePlaceholders(const std::string& text, const std::string& level_path);

// The command of a profile for a level. The working folder: the profile's template with its
// placeholders replaced, or the program's folder when the template is empty (the current folder
// for a program found on PATH). False with the reason when the arguments cannot be split.
bool MakeEngineCommand(const EngineProfile& profile, const std::string& level_path, EngineCommand& command,
                       std::string* error = nullptr);
// A whole command line of the command-line front end ("PROGRAM ARGS…"): its first word is the
// program, the rest its arguments, split and replaced as above.
bool ParseEngineCommandLine(const std::string& line, const std::string& level_path, EngineCommand& command,
                            std::string* error = nullptr);

// The engine of a built level: the user's profile of the level's kind made into a command.
struct LevelEngine {
    enum class Status { kReady, kNoProfile, kFailed };
    Status status = Status::kFailed;
    int kind = 0;           // the level file's kind
    std::string label;      // ProfileLabel(kind): how messages name the profile
    EngineCommand command;  // kReady
    std::string message;    // why not: no profile, the file unreadable, the arguments not split
};
LevelEngine EngineForLevel(const std::string& level_path, const std::string& engines_file = DefaultEnginesFile());

}  // namespace vm
