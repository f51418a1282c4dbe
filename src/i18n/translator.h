#pragma once
// The programs' translations: the English one is built from i18n/vaultmason_en.ts into the
// program (a Qt resource), so the editor, the CLI and the tests find it wherever they run.
#include "project/language.h"

namespace vm::i18n {

// The editor: installs the translator of the language for Qt's texts (QCoreApplication, which
// must exist) and, through vm::SetTranslateFunction, for the texts made below the windows.
// Polish removes them: the sources are Polish. Returns false when the translation could not be
// loaded (the texts then stay Polish).
bool InstallLanguage(Language language);

// The language InstallLanguage last installed; Polish before any.
Language InstalledLanguage();

// The CLI, which has no QCoreApplication: the texts made below the windows in English, read from
// the same translation directly.
bool InstallEnglishWithoutApplication();

}  // namespace vm::i18n
