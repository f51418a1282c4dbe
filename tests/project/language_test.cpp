// The windows' language: the first start's choice from the locale, and the kept setting.
#include <gtest/gtest.h>

#include <fstream>

#include "project/file_error.h"
#include "project/language.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

TEST(Language, FirstStartFollowsTheLocale) {
    struct Case {
        const char *lc_all, *lc_messages, *lang;
        Language expected;
    };
    const Case cases[] = {
        {"", "", "", Language::kPolish},  // no locale: the C locale
        {"", "", "C", Language::kPolish},
        {"", "", "C.UTF-8", Language::kPolish},
        {"POSIX", "", "en_US.UTF-8", Language::kPolish},  // LC_ALL wins
        {"", "", "pl_PL.UTF-8", Language::kPolish},
        {"", "", "pl", Language::kPolish},
        {"", "", "en_GB.UTF-8", Language::kEnglish},
        {"", "", "de_DE@euro", Language::kEnglish},
        {"", "en_US.UTF-8", "pl_PL.UTF-8", Language::kEnglish},  // LC_MESSAGES before LANG
        {"pl_PL", "en_US", "en_US", Language::kPolish},
        {"", "", "plx_XX", Language::kEnglish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.lc_all, c.lc_messages, c.lang), c.expected)
            << c.lc_all << "|" << c.lc_messages << "|" << c.lang;
}

TEST(Language, KeptInItsFile) {
    test::TempDir dir;
    const std::string file = dir.file("config/vaultmason/language.cnf");  // the folder is made
    EXPECT_EQ(ReadLanguage(file, Language::kEnglish), Language::kEnglish);  // no file yet
    WriteLanguage(file, Language::kEnglish);
    EXPECT_EQ(ReadLanguage(file, Language::kPolish), Language::kEnglish);
    WriteLanguage(file, Language::kPolish);
    EXPECT_EQ(ReadLanguage(file, Language::kEnglish), Language::kPolish);
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "pl");
}

TEST(Language, AnUnknownCodeFallsBack) {
    test::TempDir dir;
    const std::string file = dir.file("language.cnf");
    std::ofstream(file) << "fr\n";
    EXPECT_EQ(ReadLanguage(file, Language::kPolish), Language::kPolish);
    EXPECT_EQ(ReadLanguage(file, Language::kEnglish), Language::kEnglish);
    EXPECT_THROW(WriteLanguage("", Language::kEnglish), FileError);
}

}  // namespace
}  // namespace vm
