#include "compile/build_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "level/level.h"
#include "level/level_file.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/text.h"
#include "project/user_dirs.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr char kRecordHeader[] = "# Vaultmason: the project file whose build wrote each level file last";
constexpr std::size_t kMaxRecordBytes = 1 << 20;  // more is not read
constexpr std::size_t kMaxEntries = 1000;         // the oldest go

// A file as the record keeps it: absolute, links followed where they exist; "" stays "".
std::string PathKey(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path;
    const fs::path canonical = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : canonical).string();
}

struct Entry {
    std::string output, project;
};

// One field of a line: backslash, tab and line ends escaped.
std::string Escape(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '\\': r += "\\\\"; break;
            case '\t': r += "\\t"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            default: r += c;
        }
    }
    return r;
}

// Splits "output<TAB>project" and undoes the escapes; false for a line of another form.
bool ParseLine(const std::string& line, Entry& e) {
    std::string fields[2];
    int field = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            if (++field > 1) return false;
            continue;
        }
        if (c == '\\') {
            if (++i >= line.size()) return false;
            switch (line[i]) {
                case '\\': c = '\\'; break;
                case 't': c = '\t'; break;
                case 'n': c = '\n'; break;
                case 'r': c = '\r'; break;
                default: return false;
            }
        }
        fields[field] += c;
    }
    if (field != 1 || fields[0].empty()) return false;
    e.output = std::move(fields[0]);
    e.project = std::move(fields[1]);
    return true;
}

// The record's entries, newest first. Only a regular file is read, opened so that a pipe or a
// device put in its place cannot hold the program up; anything else reads as no entries.
std::vector<Entry> ReadRecord(const std::string& file) {
    std::vector<Entry> entries;
    if (file.empty()) return entries;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return entries;
    struct stat st{};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(std::min<std::size_t>(std::size_t(std::max<off_t>(st.st_size, 0)), kMaxRecordBytes));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += std::size_t(n);
        }
        text.resize(got);
    }
    ::close(fd);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // a line cut short is no entry
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        Entry e;
        if (!line.empty() && line[0] != '#' && ParseLine(line, e)) entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace

bool OutputExtensionFits(const std::string& output, int kind) {
    const std::vector<std::string> fitting = FittingExtensions(kind);
    return std::find(fitting.begin(), fitting.end(), LevelNameExtension(output)) != fitting.end();
}

BuildOutputCheck CheckBuildOutput(const std::string& output, const std::string& base_level,
                                  const std::string& project_path, const std::string& record_file) {
    BuildOutputCheck c;
    if (Blank(output)) return c;
    c.base_kind = FileExists(base_level) ? LevelFileKind(base_level) : kKindNone;
    c.extension_fits = c.base_kind == kKindNone || OutputExtensionFits(output, c.base_kind);
    if (FileExists(output)) {
        const std::optional<std::string> last = LastBuildOf(record_file, output);
        if (last && *last != PathKey(project_path)) {
            c.other_project = true;
            c.last_project = *last;
        }
    }
    return c;
}

std::vector<std::string> BuildOutputConcerns(const BuildOutputCheck& check, const std::string& output) {
    std::vector<std::string> lines;
    if (!check.extension_fits) {
        std::string extensions;
        for (const std::string& e : FittingExtensions(check.base_kind))
            extensions += (extensions.empty() ? "" : " or ") + e;
        lines.push_back(output + ": the name does not end in " + extensions + ", as a level of the base level's kind (" +
                        LevelKindName(check.base_kind) + ") does");
    }
    if (check.other_project)
        lines.push_back(output + " was last written by a build of another project (" +
                        (check.last_project.empty() ? std::string("one without a name") : check.last_project) + ")");
    return lines;
}

std::string BuiltLevelsFile() {
    const std::string dir = UserDataDir();
    return dir.empty() ? std::string() : dir + "/built-levels.cnf";
}

std::optional<std::string> LastBuildOf(const std::string& record_file, const std::string& output) {
    const std::string key = PathKey(output);
    for (const Entry& e : ReadRecord(record_file))
        if (e.output == key) return e.project;
    return std::nullopt;
}

std::string RecordBuild(const std::string& record_file, const std::string& output, const std::string& project_path) {
    if (record_file.empty()) return "no data folder to keep the record of builds in";
    struct stat st{};
    if (::stat(record_file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return record_file + ": not a regular file, so the record of builds was not written";
    std::vector<Entry> entries = ReadRecord(record_file);
    const std::string key = PathKey(output);
    std::erase_if(entries, [&](const Entry& e) { return e.output == key; });
    entries.insert(entries.begin(), Entry{key, PathKey(project_path)});
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
    std::string text = std::string(kRecordHeader) + "\n";
    for (const Entry& e : entries) text += Escape(e.output) + "\t" + Escape(e.project) + "\n";
    try {
        std::error_code ec;
        fs::create_directories(fs::path(record_file).parent_path(), ec);
        WriteFileReplacing(record_file, text.data(), text.size());
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

}  // namespace vm
