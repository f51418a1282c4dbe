// The windows in each language: every window, dialog and page of the editor opened, and every
// text they show (captions, buttons, menus, lists, tips, the key guide) read back. In English no
// text may keep a Polish letter (or the Polish opening quote „) or stand as a Polish source that
// has another translation; in Polish no text may be an English translation that differs from its
// source; in both, no caption is empty.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <cstdio>
#include <string>
#include <vector>

#include "i18n/translator.h"
#include "shell/build_dialog.h"
#include "shell/engine_dialog.h"
#include "shell/help_windows.h"
#include "shell/main_window.h"
#include "shell/merge_extract_dialogs.h"
#include "shell/problems_window.h"
#include "shell/room_dialog.h"
#include "shell/texture_window.h"
#include "shell/tool_window.h"
#include "tool_window_fixture.h"

namespace vm::shell {
namespace {

using test::App;
using test::RecordingPrompts;

// The sources and translations of i18n/vaultmason_en.ts that differ.
struct Translations {
    QSet<QString> polish, english;
};

Translations ReadTranslations() {
    Translations t;
    QFile file(QStringLiteral(VM_SOURCE_DIR "/i18n/vaultmason_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return t;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;  // a count's forms, each a <numerusform> of the translation
    auto add = [&](const QString& english) {
        if (english == source) return;
        t.polish << source;
        t.english << english;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation") && !numerus) add(xml.readElementText());
        if (xml.name() == QLatin1String("numerusform")) add(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return t;
}

struct Shown {
    std::string where;
    QString text;
    bool caption;  // a caption that must not be empty
};

void AddMenu(const QString& where, QMenu* menu, std::vector<Shown>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        out.push_back({(where + QStringLiteral(" > menu")).toStdString(), a->text(), true});
        if (!a->toolTip().isEmpty()) out.push_back({(where + QStringLiteral(" > menu tip")).toStdString(), a->toolTip(), false});
        if (a->menu()) AddMenu(where, a->menu(), out);
    }
}

// Every text `window` and its children show.
std::vector<Shown> TextsOf(QWidget* window) {
    std::vector<Shown> out;
    const QString name = window->metaObject()->className();
    auto add = [&](QObject* o, const char* what, const QString& text, bool caption) {
        out.push_back({(name + QStringLiteral(" > ") + o->metaObject()->className() + QLatin1Char(' ') + o->objectName() +
                        QStringLiteral(" ") + QLatin1String(what))
                           .toStdString(),
                       text, caption});
    };
    add(window, "title", window->windowTitle(), true);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->toolTip().isEmpty()) add(w, "tip", w->toolTip(), false);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, "button", b->text(), b->icon().isNull() && b->toolTip().isEmpty() && b->isVisibleTo(window));
        if (auto* l = qobject_cast<QLabel*>(w)) add(l, "label", l->text(), false);
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, "group", g->title(), false);
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(e, "placeholder", e->placeholderText(), false);
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c, "item", c->itemText(i), true);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) {
                add(t, "tab", t->tabText(i), true);
                add(t, "tab tip", t->tabToolTip(i), false);
            }
        if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i) add(t, "header", t->headerItem()->text(i), false);
            for (int i = 0; i < t->topLevelItemCount(); ++i) add(t, "item", t->topLevelItem(i)->text(0), true);
        }
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            for (const QString& line : p->toPlainText().split(QLatin1Char('\n'))) add(p, "line", line, false);
        if (auto* m = qobject_cast<QMenuBar*>(w))
            for (QAction* a : m->actions()) {
                add(m, "menu", a->text(), true);
                if (a->menu()) AddMenu(name, a->menu(), out);
            }
        if (auto* m = qobject_cast<QMenu*>(w); m && !m->parentWidget()) AddMenu(name, m, out);
    }
    return out;
}

class LanguageWindows : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(i18n::InstallLanguage(GetParam()));
    }
    void TearDown() override { i18n::InstallLanguage(Language::kPolish); }
};

TEST_P(LanguageWindows, EveryWindowAndPageShowsItsTextsInTheLanguage) {
    const Translations t = ReadTranslations();
    ASSERT_GT(t.polish.size(), 300) << "i18n/vaultmason_en.ts not read";
    RecordingPrompts prompts;
    TForm1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // With a base level (where the real levels are at hand) the objects page lists its types.
    const QString base = QStringLiteral(VM_LEVELS_DIR "/TR1_TEST1.PHD");
    if (QFile::exists(base)) {
        prompts.file_to_choose = base;
        w.OpenBase1Click();
    }
    // Every window and dialog the editor opens, each shown as the menus show it.
    w.ShowToolWindow();
    w.ShowTextureWindow();
    w.ShowProblemsWindow();
    w.ShowMessageLog();
    w.GameLog1Click();
    std::vector<QWidget*> windows = {&w,       w.Form2,          w.Form8,          w.Problems,       w.Form5,
                                     w.Form6,  w.MessageLogWindow, w.Build().Form7, w.Form2->Form3, w.Form2->Form4,
                                     w.Form2->Form10, w.Form2->Form11};
    BuildReportWindow report(&w);
    TEngineForm engine(&w);
    windows.push_back(&report);
    windows.push_back(&engine);
    if (QDialog* log = w.findChild<QDialog*>(QStringLiteral("GameLog"))) windows.push_back(log);

    std::vector<Shown> texts;
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::processEvents();
        if (auto* tabs = window->findChild<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
            }
        for (Shown& s : TextsOf(window)) texts.push_back(std::move(s));
        if (window != &w) window->hide();
    }
    ASSERT_GT(texts.size(), 300u);

    const QRegularExpression polish_letter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]"));
    const bool english = GetParam() == Language::kEnglish;
    for (const Shown& s : texts) {
        if (s.caption) EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.where << ": an empty caption";
        if (english) {
            EXPECT_FALSE(s.text.contains(polish_letter)) << s.where << ": " << s.text.toStdString();
            EXPECT_FALSE(t.polish.contains(s.text)) << s.where << ": untranslated " << s.text.toStdString();
        } else {
            EXPECT_FALSE(t.english.contains(s.text) && !t.polish.contains(s.text))
                << s.where << ": English in the Polish windows: " << s.text.toStdString();
        }
    }
}

// The menu offers both languages, the running one checked, and a choice is kept for the next
// start with a message saying so.
TEST_P(LanguageWindows, TheLanguageMenuKeepsTheChoiceForTheNextStart) {
    RecordingPrompts prompts;
    TForm1 w;
    auto* menu = w.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* polish = menu->actions()[0];
    QAction* english = menu->actions()[1];
    EXPECT_EQ(polish->text(), QStringLiteral("Polski"));
    EXPECT_EQ(english->text(), QStringLiteral("English"));
    const bool now_english = GetParam() == Language::kEnglish;
    EXPECT_EQ(english->isChecked(), now_english);
    EXPECT_EQ(polish->isChecked(), !now_english);

    QAction* other = now_english ? polish : english;
    other->trigger();
    const Language other_language = now_english ? Language::kPolish : Language::kEnglish;
    EXPECT_EQ(ReadLanguage(LanguageFile(), GetParam()), other_language);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], now_english ? QStringLiteral("The language changes when the editor is started again.")
                                               : QString::fromUtf8("Język zmieni się po ponownym uruchomieniu edytora."));
    // Choosing the running language again keeps it, with nothing to restart for.
    (now_english ? english : polish)->trigger();
    EXPECT_EQ(ReadLanguage(LanguageFile(), other_language), GetParam());
    EXPECT_EQ(prompts.messages.size(), 1);
    std::remove(LanguageFile().c_str());
}

INSTANTIATE_TEST_SUITE_P(, LanguageWindows, ::testing::Values(Language::kPolish, Language::kEnglish),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param == Language::kEnglish ? "English" : "Polish");
                         });

}  // namespace
}  // namespace vm::shell
