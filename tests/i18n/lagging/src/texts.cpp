// Sources for the test of scripts/check-translations.sh: one text translated, one missing from
// the .ts file beside, one whose translation lost its placeholder.
#include <QCoreApplication>

void Texts() {
    QCoreApplication::translate("Sample", "Przetłumaczony");
    QCoreApplication::translate("Sample", "Nowy tekst");
    QCoreApplication::translate("Sample", "Pomieszczenie %1");
}
