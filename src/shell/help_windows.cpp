#include "help_windows.h"

#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <csetjmp>
#include <memory>
#include <optional>
#include <string>

#include "project/binio.h"

namespace vm::shell {

QStringList KeyGuideLines() {
    static const char* const lines[] = {
        "============================================================== ",
        "              Vaultmason Version 1.5 .  December-2000.",
        "==============================================================",
        QT_TRANSLATE_NOOP("TForm6", " - PRAWY PRZYCISK MYSZY                =    Obraca pomieszczenie. "),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+PRAWY PRZYCISK MYSZY        =    Zoom +/-  ."),
        QT_TRANSLATE_NOOP("TForm6", " - SHIFT+PRAWY PRZYCISK MYSZY       =    Przesuwa pomieszczenie."),
        QT_TRANSLATE_NOOP("TForm6", " - KLIKNIĘCIE                                        =    Kładzie kształty na podłodze."),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+KLIKNIĘCIE                              =    Kładzie kształty na suficie."),
        QT_TRANSLATE_NOOP("TForm6", " - SHIFT+KLIKNIĘCIE                              =    Kładzie obrócone kształty na podłodze."),
        QT_TRANSLATE_NOOP("TForm6", "-  SHIFT+CTRL+KLIKNIĘCIE                    =    Kładzie obrócone kształty na suficie."),
        QT_TRANSLATE_NOOP("TForm6", "-  ALT+KLIKNIĘCIE                                  =    Kładzie zaznaczony widok z portalu."),
        QT_TRANSLATE_NOOP("TForm6", " - STRZAŁKA W GÓRE/DÓŁ                     =    Wysokość zaznaczonego kształtu."),
        QT_TRANSLATE_NOOP("TForm6", " - KLIKNIĘCIE (przy sąsiednim pom.)         =    Czyni je aktualnym (nie tworzy przejścia: to robi P)."),
        QT_TRANSLATE_NOOP("TForm6", " W oknie tekstur najedź kursorem na wybraną i naciskając 1,2,3 lub 4"),
        QT_TRANSLATE_NOOP("TForm6", " wybierz teksture dla podłogi ścian i sufitu."),
        QT_TRANSLATE_NOOP("TForm6", "Najeź w oknie edycyjnym na jakiś sektor i wciśnij Spacje dla zamiany tekstury na zaznaczoną."),
        QT_TRANSLATE_NOOP("TForm6", " Pole „Strony” okna tekstur: strony tekstur poziomu bazowego, każda tekstura w ramce; najechanie"),
        QT_TRANSLATE_NOOP("TForm6", " pokazuje jej numer i rozmiar, KLIKNIĘCIE daje ją podłodze, PRAWY KLIK ścianie podłogi, 1-4 jak w kolumnach."),
        QT_TRANSLATE_NOOP("TForm6", " Cyfry wpisywane w pole zostają w polu; kliknięcie w okno tekstur zabiera klawiaturę z pola."),
        "",
        QT_TRANSLATE_NOOP("TForm6", "Klawisze okna głównego (działają, gdy okno główne ma klawiaturę; mysz nad widokiem 3D):"),
        QT_TRANSLATE_NOOP("TForm6", " - P                     Przejście: od sektora ściany pod myszą, na szerokość „Szer.” (strona Portale),"),
        QT_TRANSLATE_NOOP("TForm6", "                         łącza z boku po obu stronach i widoki portali w obie strony do pomieszczenia"),
        QT_TRANSLATE_NOOP("TForm6", "                         za ścianą (ściany zachodzą na siebie o dwa sektory). Jeden krok cofania."),
        QT_TRANSLATE_NOOP("TForm6", "                         Przycisk „Przejście” na stronie Portale robi to od ostatnio klikniętego sektora."),
        QT_TRANSLATE_NOOP("TForm6", " - SPACJA                Bierze tekstury i łącza sektora pod myszą do listwy narzędziowej."),
        QT_TRANSLATE_NOOP("TForm6", " - HOME                  Wyśrodkuj widok."),
        QT_TRANSLATE_NOOP("TForm6", " - INSERT                Kładzie wybrany typ obiektu na sektorze pod myszą."),
        QT_TRANSLATE_NOOP("TForm6", " - KLIKNIĘCIE (strona Obiekty widoczna)  Zaznacza obiekt albo wybiera sektor dla „Połóż”,"),
        QT_TRANSLATE_NOOP("TForm6", "                         nie zmieniając go (kształty i tekstury kładzie tylko inna strona)."),
        QT_TRANSLATE_NOOP("TForm6", " - M                     Przesuwa zaznaczony obiekt na sektor pod myszą."),
        QT_TRANSLATE_NOOP("TForm6", " - R                     Obraca zaznaczony obiekt o 90°."),
        QT_TRANSLATE_NOOP("TForm6", " - SHIFT+KLIKNIĘCIE, CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza obszar sektorów dla wyzwalaczy:"),
        QT_TRANSLATE_NOOP("TForm6", "                         prostokąt od pierwszego zaznaczonego, albo dodaje lub zdejmuje sektor."),
        QT_TRANSLATE_NOOP("TForm6", " - SHIFT+CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza sam sektor pod myszą. Z SHIFT lub CTRL"),
        QT_TRANSLATE_NOOP("TForm6", "                         kliknięcie nigdy nie wybiera obiektu: zaznacza sektor pod nim."),
        QT_TRANSLATE_NOOP("TForm6", " - T                     Sektor pod myszą (albo cały obszar, gdy mysz jest nad nim) wyzwala"),
        QT_TRANSLATE_NOOP("TForm6", "                         zaznaczony obiekt, też z innego pomieszczenia (zaznaczenie zostaje"),
        QT_TRANSLATE_NOOP("TForm6", "                         przy zmianie pomieszczenia; pasek stanu je pokazuje). Na sektorze"),
        QT_TRANSLATE_NOOP("TForm6", "                         przełącznika (dziurki od klucza) nowy wyzwalacz czeka na niego."),
        QT_TRANSLATE_NOOP("TForm6", " - DELETE                Usuwa zaznaczony obiekt. Dalsze przedmioty i kamery dostają nowe"),
        QT_TRANSLATE_NOOP("TForm6", "                         numery we wszystkich wyzwalaczach, też w danych podłogi z pliku"),
        QT_TRANSLATE_NOOP("TForm6", "                         przedmiotów; akcje wskazujące usunięty obiekt znikają (komunikat"),
        QT_TRANSLATE_NOOP("TForm6", "                         je wymienia). Żadna zmiana nie kieruje wyzwalacza na inny obiekt:"),
        QT_TRANSLATE_NOOP("TForm6", "                         gdy plik ma dane podłogi, których edytor nie odczytuje (mogą"),
        QT_TRANSLATE_NOOP("TForm6", "                         wskazywać każdy obiekt), zmiana numerów (usunięcie obiektu lub"),
        QT_TRANSLATE_NOOP("TForm6", "                         pomieszczenia, wklejenie, mniejsza siatka) jest odmawiana z nazwą"),
        QT_TRANSLATE_NOOP("TForm6", "                         sektora; „Usuń” przy tym sektorze (strona Obiekty) usuwa te dane."),
        QT_TRANSLATE_NOOP("TForm6", " - ESCAPE                Kończy zaznaczenie obiektu."),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+Z, CTRL+U        Cofnij.          CTRL+Y, CTRL+SHIFT+Z   Ponów."),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+C, CTRL+V        Kopiuj i wklej pomieszczenie. Skopiowane wyzwalacze (też „Kopiuj”"),
        QT_TRANSLATE_NOOP("TForm6", "                         wyzwalaczy) pamiętają obiekty, nie numery: wklejone wskazują te"),
        QT_TRANSLATE_NOOP("TForm6", "                         same obiekty (kopie obiektów pomieszczenia), a akcje wskazujące"),
        QT_TRANSLATE_NOOP("TForm6", "                         obiekty, których już nie ma, pomijają."),
        QT_TRANSLATE_NOOP("TForm6", " - F3 Otwórz   CTRL+S Zapisz   CTRL+B Otwórz bazowy   F10 Buduj level"),
        QT_TRANSLATE_NOOP("TForm6", " - F5 Graj     SHIFT+F5 Graj od widoku   F1 Opis klawiszy   CTRL+T Pokaż tekstury"),
        QT_TRANSLATE_NOOP("TForm6", " - F4 Plan poziomu (obok widoku 3D)   F6 Widok z góry   F7 Czy dojdzie?"),
        QT_TRANSLATE_NOOP("TForm6", " - F8 Stan odwrócony: alternatywy pomieszczeń w ich miejscu (widok 3D, plan, strefy)"),
        QT_TRANSLATE_NOOP("TForm6", "                         Przedmioty kładź w pomieszczeniu bazowym: gry nie pokazują ich"),
        QT_TRANSLATE_NOOP("TForm6", "                         w alternatywie (statyczne obiekty zamieniają się razem z nią)."),
        QT_TRANSLATE_NOOP("TForm6", "                         Pomieszczenie i jego alternatywa mają jeden rozmiar."),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+1 Bez nakładki   CTRL+2 Nakładka: boksy   CTRL+3 Nakładka: strefy"),
        QT_TRANSLATE_NOOP("TForm6", " - Na planie: KLIKNIĘCIE czyni pomieszczenie aktualnym albo zaznacza obiekt, PRZECIĄGNIĘCIE"),
        QT_TRANSLATE_NOOP("TForm6", "                         przesuwa plan, KÓŁKO MYSZY przybliża. Przy „Czy dojdzie?” KLIKNIĘCIE"),
        QT_TRANSLATE_NOOP("TForm6", "                         wskazuje cel drogi zaznaczonego stworzenia, SHIFT+KLIKNIĘCIE jej start."),
        QT_TRANSLATE_NOOP("TForm6", " - F9 Pokaż problemy: ENTER lub dwuklik w liście przechodzi na miejsce, „Napraw” naprawia"),
        QT_TRANSLATE_NOOP("TForm6", " - SHIFT+INSERT Dodaj pomieszczenie   CTRL+INSERT Edytuj właściwości"),
        QT_TRANSLATE_NOOP("TForm6", " - CTRL+DELETE Usuń pomieszczenie     CTRL+L Klonuj pomieszczenie"),
        QT_TRANSLATE_NOOP("TForm6", "Oświetlenie („Pokaż oświetlenie”, widoki bryłowy i teksturowany): każdy wierzchołek jak w grze,"),
        QT_TRANSLATE_NOOP("TForm6", " z tego samego wyliczenia co budowanie: światło ścian (0 jasne .. 31 ciemne; 16 = textura"),
        QT_TRANSLATE_NOOP("TForm6", " bez zmian, 0 = dwa razy jaśniej) plus światła pomieszczenia, zanikające do zera na „Zanik”."),
        QT_TRANSLATE_NOOP("TForm6", " Pomieszczenie bez świateł wygląda tak ciemno, jak w grze. Nowe światło: pełna jasność"),
        QT_TRANSLATE_NOOP("TForm6", " (8191), zanik 4096 (cztery bloki) - wyraźnie rozjaśnia ściany wokół. Zaznaczone światło"),
        QT_TRANSLATE_NOOP("TForm6", " pokazuje swój zasięg: okręgi o promieniu zaniku w jego kolorze."),
        QT_TRANSLATE_NOOP("TForm6", " Tomb Raider 3 mierzy zanik ćwiartką odległości: tam nowe światło ma zanik 1024 (też cztery bloki)."),
        QT_TRANSLATE_NOOP("TForm6", " Światło sięga przez przejścia do sąsiednich pomieszczeń (bez „tylko to pomieszczenie”);"),
        QT_TRANSLATE_NOOP("TForm6", " cienie i okluzja otoczenia - tak, jak je ustawia okno budowy levelu i zapisuje projekt."),
        QT_TRANSLATE_NOOP("TForm6", "W polu tekstowym lub liczbowym klawisze edycji (CTRL+Z...) działają w tym polu."),
    };
    QStringList out;
    for (const char* line : lines) out << QCoreApplication::translate("TForm6", line);
    return out;
}

namespace {
// libjpeg hands its error callback only the decoder with its jpeg_error_mgr pointer, so the jump
// buffer travels in the same struct. mgr has to stay the first member, because OnJpegError casts
// its address back to JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return to it. The jump lands at the setjmp in
// ReadJpegFile with the value 1.
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
}  // namespace

QImage ReadJpegFile(const QString& path) {
    // Read as the programs' own files are: a FIFO in its place never holds the start up.
    std::optional<std::string> file;
    try {
        file = ReadOwnFile(QFile::encodeName(path).toStdString(), 64u << 20);
    } catch (const FileError&) {
        return {};
    }
    if (!file) return {};
    const QByteArray bytes = QByteArray::fromStdString(*file);
    jpeg_decompress_struct d{};
    JpegError err{};
    d.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    // The image lives on the heap: automatic objects changed after setjmp are not to be trusted
    // after a longjmp back to it.
    const auto image = std::make_unique<QImage>();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&d);
        return {};
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    *image = QImage(int(d.output_width), int(d.output_height), QImage::Format_RGB888);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = image->scanLine(int(d.output_scanline));
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return *image;
}

namespace {
// The dialog owns the box as its child. Ok has the accept role, so pressing it emits accepted, and
// accept() ends the dialog's exec().
QDialogButtonBox* OkButton(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}
}  // namespace

TForm5::TForm5(QWidget* parent, const QString& picture_path) : QDialog(parent) {
    setWindowTitle(tr("Informacje..."));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setFixedSize(376, 254);
    Image1->setScaledContents(true);  // the picture is stretched to its place
    const QImage picture = ReadJpegFile(picture_path);
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
    Label1 = new QLabel(QStringLiteral("Vaultmason 1.5"), this);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(Label1);
    layout->addWidget(OkButton(this));
}

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Opis klawiszy"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QStringList lines = KeyGuideLines();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // As large as its text, within the screen: no scrolling where the screen has the room.
    const QFontMetrics m(Memo1->font());
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, m.horizontalAdvance(line));
    const int margins = 2 * (Memo1->frameWidth() + int(Memo1->document()->documentMargin())) + 8;
    QSize wanted(widest + margins + Memo1->verticalScrollBar()->sizeHint().width(),
                 int(lines.size()) * m.lineSpacing() + margins);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(60, 120);  // the frame, the button
        wanted = wanted.boundedTo(room);
    }
    Memo1->setMinimumSize(wanted);
    layout->addWidget(Memo1);
    layout->addWidget(OkButton(this));
}

}  // namespace vm::shell
