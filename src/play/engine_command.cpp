#include "engine_command.h"

#include <filesystem>

#include "level/level_file.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

std::string AbsoluteLevel(const std::string& level_path) {
    std::error_code ec;
    const fs::path p = fs::absolute(level_path, ec);
    // Normalizing works on the text alone, without following links: "/a/b/../c" becomes "/a/c". If
    // the current folder cannot be determined, the path stays as given.
    return (ec ? fs::path(level_path) : p).lexically_normal().string();
}

// The folder a program lives in; "" for a bare name found on PATH.
std::string ProgramFolder(const std::string& program) {
    if (program.find('/') == std::string::npos) return {};
    std::error_code ec;
    const fs::path p = fs::absolute(program, ec);
    return (ec ? fs::path(program) : p).parent_path().lexically_normal().string();
}

}  // namespace

bool SplitArguments(const std::string& text, std::vector<std::string>& words, std::string* error) {
    words.clear();
    std::string word;
    // in_word is kept apart from the word's text because "" must yield an empty word, while a run
    // of blanks must yield none. Quotes may open mid-word: a"b c"d gives the single word ab cd.
    bool in_word = false, quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A backslash before any other character is kept, as is one outside quotes.
            if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                word += text[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else if (c == '"') {
            quoted = in_word = true;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (quoted) {
        if (error) *error = "a double quote is not closed in: " + text;
        words.clear();
        return false;
    }
    if (in_word) words.push_back(word);
    return true;
}

namespace {
// A path the engine reads as a path, not as one of its options: "./" before a leading '-'.
std::string NotAnOption(std::string path) { return !path.empty() && path[0] == '-' ? "./" + path : path; }
}  // namespace

std::string ReplacePlaceholders(const std::string& text, const std::string& level_path) {
    const fs::path level(AbsoluteLevel(level_path));
    const std::pair<std::string, std::string> values[] = {
        {"{level}", NotAnOption(level.string())},
        {"{dir}", NotAnOption(level.parent_path().string())},
        {"{name}", NotAnOption(level.filename().string())},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [key, value] : values) {
            if (text.compare(i, key.size(), key) == 0) {
                out += value;
                i += key.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

bool MakeEngineCommand(const EngineProfile& profile, const std::string& level_path, EngineCommand& command,
                       std::string* error) {
    command = {};
    command.program = profile.program;
    std::vector<std::string> words;
    // On failure the program is already set but args is empty, so callers must check the result.
    if (!SplitArguments(profile.arguments, words, error)) return false;
    for (const std::string& w : words) command.args.push_back(ReplacePlaceholders(w, level_path));
    command.workdir = profile.workdir.empty() ? ProgramFolder(profile.program)
                                              : ReplacePlaceholders(profile.workdir, level_path);
    return true;
}

bool ParseEngineCommandLine(const std::string& line, const std::string& level_path, EngineCommand& command,
                            std::string* error) {
    command = {};
    std::vector<std::string> words;
    if (!SplitArguments(line, words, error)) return false;
    // The second test catches a line that starts with "", which splits into an empty first word.
    if (words.empty() || words[0].empty()) {
        if (error) *error = "no engine program given";
        return false;
    }
    // The program word is taken literally; placeholders are replaced in the words after it.
    command.program = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) command.args.push_back(ReplacePlaceholders(words[i], level_path));
    command.workdir = ProgramFolder(command.program);
    return true;
}

LevelEngine EngineForLevel(const std::string& level_path, const std::string& engines_file) {
    LevelEngine e;
    e.kind = LevelFileKind(level_path);
    e.label = ProfileLabel(e.kind);
    EngineProfiles profiles(engines_file);
    // Status starts as kFailed, so returning early here needs no more than the message Load filled
    // in.
    if (!profiles.Load(&e.message)) return e;
    const EngineProfile profile = profiles.Get(e.kind);
    if (profile.empty()) {
        e.status = LevelEngine::Status::kNoProfile;
        e.message = "No engine profile for " + e.label + " in " + engines_file;
        return e;
    }
    std::string error;
    if (!MakeEngineCommand(profile, level_path, e.command, &error)) {
        e.message = "The arguments of the profile " + e.label + ": " + error;
        return e;
    }
    e.status = LevelEngine::Status::kReady;
    return e;
}

}  // namespace vm
