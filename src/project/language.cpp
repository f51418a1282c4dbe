#include "language.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "binio.h"
#include "file_error.h"
#include "user_dirs.h"

namespace vm {

namespace fs = std::filesystem;

const char* LanguageCode(Language language) { return language == Language::kEnglish ? "en" : "pl"; }

bool LanguageFromCode(const std::string& code, Language& language) {
    if (code == "pl") {
        language = Language::kPolish;
    } else if (code == "en") {
        language = Language::kEnglish;
    } else {
        return false;
    }
    return true;
}

Language LanguageOfLocale(const std::string& lc_all, const std::string& lc_messages, const std::string& lang) {
    const std::string& name = !lc_all.empty() ? lc_all : !lc_messages.empty() ? lc_messages : lang;
    // "C", "POSIX" and their variants such as "C.UTF-8".
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return Language::kPolish;
    if (base == "pl" || base.rfind("pl_", 0) == 0) return Language::kPolish;
    return Language::kEnglish;
}

Language SystemLanguage() {
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return LanguageOfLocale(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

std::string LanguageFile() { return FileInFolder(UserConfigDir(), "language.cnf"); }

Language ReadLanguage(const std::string& file, Language otherwise) {
    try {
        std::string text = ReadOwnFile(file, 256).value_or(std::string());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        Language language;
        if (LanguageFromCode(text, language)) return language;
    } catch (const FileError&) {
    }
    return otherwise;
}

void WriteLanguage(const std::string& file, Language language) {
    if (file.empty()) throw FileError("language.cnf", NoUserFolderMessage());
    std::error_code ec;
    const fs::path folder = fs::path(file).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) throw FileError(folder.string(), "cannot create the folder: " + ec.message());
    const std::string text = std::string(LanguageCode(language)) + "\n";
    WriteFileReplacing(file, text.data(), text.size());
}

}  // namespace vm
