#include "engine_profiles.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "level/level.h"
#include "project/binio.h"
#include "project/user_dirs.h"

namespace vm {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::string Lower(std::string s) {
    // Changes ASCII letters alone, whatever the locale, so the bytes of UTF-8 text pass through
    // intact.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool IsComment(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#'; }

// The section a "[name]" line opens (lower case), or "" when the line opens none.
bool SectionOf(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    // On false, name is left untouched. The scanning loops rely on this to carry the current
    // section from line to line.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Lower(Trim(t.substr(1, t.size() - 2)));
    return true;
}

// A "key=value" line: its key (lower case) and value, both trimmed.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    const std::string t = Trim(line);
    if (IsComment(t)) return false;
    // The first '=' splits the line, so a value may hold more of them: "arguments=--set x=1" gives
    // the value "--set x=1".
    const auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Lower(Trim(t.substr(0, eq)));
    value = Trim(t.substr(eq + 1));
    return !key.empty();
}

}  // namespace

// These names must stay lower case: they are compared with section names that SectionOf has
// already lowered.
const char* ProfileSection(int kind) {
    switch (kind) {
        case kKindTr1: return "tr1";
        case kKindTub: return "tub";
        case kKindTr2: return "tr2";
        case kKindTr3: return "tr3";
        default: return "";
    }
}

const char* ProfileKindName(int kind) {
    switch (kind) {
        case kKindTr1: return "Tomb Raider 1";
        case kKindTub: return "Unfinished Business";
        case kKindTr2: return "Tomb Raider 2";
        case kKindTr3: return "Tomb Raider 3";
        default: return "";
    }
}

std::string ProfileLabel(int kind) { return std::string(ProfileKindName(kind)) + " [" + ProfileSection(kind) + "]"; }

std::string DefaultEnginesFile() { return FileInFolder(UserConfigDir(), "engines.cnf"); }

bool EngineProfiles::Load(std::string* error) {
    lines_.clear();
    std::optional<std::string> text;
    try {
        text = ReadOwnFile(file_);
    } catch (const FileError& e) {
        if (error) *error = std::string("Cannot read ") + e.what();
        return false;
    }
    if (!text) return true;  // no file yet: no profiles
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
    return true;
}

std::string EngineProfiles::Value(const std::string& section, const std::string& key) const {
    // A missing key and a key with an empty value both give "".
    std::string current, k, v, found;
    for (const std::string& line : lines_) {
        if (SectionOf(line, current)) continue;
        // The last of repeated keys counts, as SetValue changes the last.
        if (current == section && KeyOf(line, k, v) && k == key) found = v;
    }
    return found;
}

void EngineProfiles::SetValue(const std::string& section, const std::string& key, const std::string& value) {
    std::string current, k, v;
    std::ptrdiff_t key_line = -1, section_end = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (SectionOf(lines_[i], current)) {
            // Counting the header itself gives an empty section a place for its first key, right
            // below the header.
            if (current == section) section_end = std::ptrdiff_t(i) + 1;
            continue;
        }
        if (current != section) continue;
        // A commented-out key is not matched by KeyOf, so it stays as it is and the new key is
        // added after it.
        if (KeyOf(lines_[i], k, v) && k == key) key_line = std::ptrdiff_t(i);
        // The section's last line that is not blank: a new key goes after it.
        if (!Trim(lines_[i]).empty()) section_end = std::ptrdiff_t(i) + 1;
    }
    // For the lines "[tr2]", "program=x", "", "[tr3]", setting workdir in tr2 finds section_end at
    // 2, so the key lands before the blank line and the gap between the sections remains.
    const std::string line = key + "=" + value;
    if (key_line >= 0) {
        lines_[std::size_t(key_line)] = line;
    } else if (section_end >= 0) {
        lines_.insert(lines_.begin() + section_end, line);
    } else {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
    }
}

EngineProfile EngineProfiles::Get(int kind) const {
    const std::string s = ProfileSection(kind);
    if (s.empty()) return {};
    return {Value(s, "program"), Value(s, "arguments"), Value(s, "workdir")};
}

void EngineProfiles::Set(int kind, const EngineProfile& profile) {
    const std::string s = ProfileSection(kind);
    if (s.empty()) return;
    // A line break inside a value would be written as a real one, and the rest would be read back
    // as a separate line, perhaps as another key or section.
    auto one_line = [](std::string v) {
        for (char& c : v)
            if (c == '\n' || c == '\r') c = ' ';
        return Trim(v);
    };
    SetValue(s, "program", one_line(profile.program));
    SetValue(s, "arguments", one_line(profile.arguments));
    SetValue(s, "workdir", one_line(profile.workdir));
}

bool EngineProfiles::Save(std::string* error) const {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& what) {
        if (error) *error = "Cannot write " + (file_.empty() ? std::string("engines.cnf") : file_) + ": " + what;
        return false;
    };
    if (file_.empty()) return fail(NoUserFolderMessage());
    std::error_code ec;
    const fs::path target(file_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    try {
        WriteFileReplacing(file_, text.data(), text.size());
    } catch (const FileError& e) {
        return fail(e.reason());
    }
    return true;
}

}  // namespace vm
