// The installed translations: the editor's through QCoreApplication, the CLI's without one, and
// Polish as no translator at all.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "i18n/translator.h"
#include "project/translate.h"

namespace vm {
namespace {

TEST(Translator, TheCliGetsEnglishWithoutAnApplication) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    ASSERT_TRUE(i18n::InstallEnglishWithoutApplication());
    EXPECT_EQ(Tr("vm::shell::TForm1", "&Plik"), "&File");
    EXPECT_EQ(Tr("vm::shell::TForm1", "Cofa: %1"), "Undoes: %1");
    // English's two forms for a count; the Polish source has one.
    EXPECT_EQ(Tr("vm::shell::TForm1", "Poziom bazowy %1: %n tekstur", nullptr, 1), "Base level %1: 1 texture");
    EXPECT_EQ(Tr("vm::shell::TForm1", "Poziom bazowy %1: %n tekstur", nullptr, 7), "Base level %1: 7 textures");
    // A text the translation lacks stays as written, its count filled in as without a translator.
    EXPECT_EQ(Tr("Nowhere", "Ąę %n", nullptr, 3), "Ąę 3");
    SetTranslateFunction(nullptr);
}

TEST(Translator, TheEditorSwitchesQtAndTheTextsBelowTogether) {
    int argc = 1;
    char name[] = "i18n_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(i18n::InstalledLanguage(), Language::kPolish);

    ASSERT_TRUE(i18n::InstallLanguage(Language::kEnglish));
    EXPECT_EQ(i18n::InstalledLanguage(), Language::kEnglish);
    EXPECT_EQ(QCoreApplication::translate("vm::shell::TForm2", "Wyśrodkuj widok"), QStringLiteral("Centre view"));
    EXPECT_EQ(Tr("vm::shell::TForm2", "Wyśrodkuj widok"), "Centre view");
    EXPECT_EQ(QCoreApplication::translate("vm::shell::TForm1", "Poziom bazowy %1: %n tekstur", nullptr, 1),
              QStringLiteral("Base level %1: 1 texture"));

    ASSERT_TRUE(i18n::InstallLanguage(Language::kPolish));
    EXPECT_EQ(i18n::InstalledLanguage(), Language::kPolish);
    EXPECT_EQ(QCoreApplication::translate("vm::shell::TForm2", "Wyśrodkuj widok"), QString::fromUtf8("Wyśrodkuj widok"));
    EXPECT_EQ(Tr("vm::shell::TForm2", "Wyśrodkuj widok"), "Wyśrodkuj widok");
    EXPECT_EQ(QCoreApplication::translate("vm::shell::TForm1", "Poziom bazowy %1: %n tekstur", nullptr, 1),
              QString::fromUtf8("Poziom bazowy %1: 1 tekstur"));  // as the window always said
}

}  // namespace
}  // namespace vm
