#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "shell/main_window.h"

namespace vm::shell {
namespace {

TEST(MainWindow, StartsWithItsCaptionAndInfoBoxes) {
    int argc = 1;
    char name[] = "shell_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TForm1 w;
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Vorlund's Vaultmason v.PL");
    EXPECT_EQ(w.Label1->text().toStdString(), "1");
    EXPECT_TRUE(w.Label1->font().bold());
    EXPECT_EQ(w.Label2->text().toStdString(), "Brak");
    QStringList boxes;
    for (auto* b : w.Panel1->findChildren<QGroupBox*>()) boxes << b->title();
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("Wybrana wysokość")));
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("Aktualne pomieszczenie")));
    EXPECT_EQ(w.centralWidget(), w.Panel1);
}

}  // namespace
}  // namespace vm::shell
