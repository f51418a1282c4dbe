#pragma once
// The language of the editor's windows: Polish (the texts' sources) or English, kept in
// language.cnf beside rconfig.cnf as one line, "pl" or "en".
#include <string>

namespace vm {

enum class Language { kPolish, kEnglish };

// "pl" / "en".
const char* LanguageCode(Language language);
// The language a code names; false for any other text.
bool LanguageFromCode(const std::string& code, Language& language);

// The language of the first start, from the locale the environment names as POSIX reads it
// (LC_ALL, else LC_MESSAGES, else LANG): Polish for a Polish locale and for the C/POSIX locale (or
// none), so tests and scripts keep the Polish texts; English for every other.
Language LanguageOfLocale(const std::string& lc_all, const std::string& lc_messages, const std::string& lang);
// The same from this process's environment.
Language SystemLanguage();

// $VM_CONFIG_DIR/language.cnf or the like beside rconfig.cnf; empty when there is no home.
std::string LanguageFile();
// The kept language; `otherwise` (at start, SystemLanguage()) when the file is missing,
// unreadable or holds no known code.
Language ReadLanguage(const std::string& file, Language otherwise);
// Keeps the language; throws FileError when it cannot be written.
void WriteLanguage(const std::string& file, Language language);

}  // namespace vm
