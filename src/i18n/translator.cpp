#include "translator.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <string>

#include "project/translate.h"

namespace vm::i18n {

namespace {

Language g_installed = Language::kPolish;

QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}

bool LoadEnglish() {
    // Registered at start: Qt links the resource's object file into every program using the library.
    return Translator().load(QStringLiteral(":/i18n/vaultmason_en.qm"));
}

std::string ThroughApplication(const char* context, const char* source, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

std::string ThroughTranslator(const char* context, const char* source, const char* disambiguation, int n) {
    QString text = Translator().translate(context, source, disambiguation, n);
    if (text.isNull()) text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
    return text.toStdString();
}

}  // namespace

bool InstallLanguage(Language language) {
    QCoreApplication::removeTranslator(&Translator());
    SetTranslateFunction(nullptr);
    g_installed = Language::kPolish;
    if (language == Language::kPolish) return true;
    if (!LoadEnglish()) return false;
    QCoreApplication::installTranslator(&Translator());
    SetTranslateFunction(&ThroughApplication);
    g_installed = language;
    return true;
}

Language InstalledLanguage() { return g_installed; }

bool InstallEnglishWithoutApplication() {
    if (!LoadEnglish()) return false;
    SetTranslateFunction(&ThroughTranslator);
    return true;
}

}  // namespace vm::i18n
