#include "help_windows.h"

#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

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
        " - PRAWY PRZYCISK MYSZY                =    Obraca pomieszczenie. ",
        " - CTRL+PRAWY PRZYCISK MYSZY        =    Zoom +/-  .",
        " - SHIFT+PRAWY PRZYCISK MYSZY       =    Przesuwa pomieszczenie.",
        " - KLIKNIĘCIE                                        =    Kładzie kształty na podłodze.",
        " - CTRL+KLIKNIĘCIE                              =    Kładzie kształty na suficie.",
        " - SHIFT+KLIKNIĘCIE                              =    Kładzie obrócone kształty na podłodze.",
        "-  SHIFT+CTRL+KLIKNIĘCIE                    =    Kładzie obrócone kształty na suficie.",
        "-  ALT+KLIKNIĘCIE                                  =    Kładzie zaznaczony widok z portalu.",
        " - STRZAŁKA W GÓRE/DÓŁ                     =    Wysokość zaznaczonego kształtu.",
        " - KLIKNIĘCIE (przy sąsiednim pom.)         =    Czyni je aktualnym (nie tworzy przejścia: to robi P).",
        " W oknie tekstur najedź kursorem na wybraną i naciskając 1,2,3 lub 4",
        " wybierz teksture dla podłogi ścian i sufitu.",
        "Najeź w oknie edycyjnym na jakiś sektor i wciśnij Spacje dla zamiany tekstury na zaznaczoną.",
        " Pole „Strony” okna tekstur: strony tekstur poziomu bazowego, każda tekstura w ramce; najechanie",
        " pokazuje jej numer i rozmiar, KLIKNIĘCIE daje ją podłodze, PRAWY KLIK ścianie podłogi, 1-4 jak w kolumnach.",
        "",
        "Klawisze okna głównego (działają, gdy okno główne ma klawiaturę; mysz nad widokiem 3D):",
        " - P                     Przejście: od sektora ściany pod myszą, na szerokość „Szer.” (strona Portale),",
        "                         łącza z boku po obu stronach i widoki portali w obie strony do pomieszczenia",
        "                         za ścianą (ściany zachodzą na siebie o dwa sektory). Jeden krok cofania.",
        "                         Przycisk „Przejście” na stronie Portale robi to od ostatnio klikniętego sektora.",
        " - SPACJA                Bierze tekstury i łącza sektora pod myszą do listwy narzędziowej.",
        " - HOME                  Wyśrodkuj widok.",
        " - INSERT                Kładzie wybrany typ obiektu na sektorze pod myszą.",
        " - KLIKNIĘCIE (strona Obiekty widoczna)  Zaznacza obiekt albo wybiera sektor dla „Połóż”,",
        "                         nie zmieniając go (kształty i tekstury kładzie tylko inna strona).",
        " - M                     Przesuwa zaznaczony obiekt na sektor pod myszą.",
        " - R                     Obraca zaznaczony obiekt o 90°.",
        " - SHIFT+KLIKNIĘCIE, CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza obszar sektorów dla wyzwalaczy:",
        "                         prostokąt od pierwszego zaznaczonego, albo dodaje lub zdejmuje sektor.",
        " - SHIFT+CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza sam sektor pod myszą. Z SHIFT lub CTRL",
        "                         kliknięcie nigdy nie wybiera obiektu: zaznacza sektor pod nim.",
        " - T                     Sektor pod myszą (albo cały obszar, gdy mysz jest nad nim) wyzwala",
        "                         zaznaczony obiekt, też z innego pomieszczenia (zaznaczenie zostaje",
        "                         przy zmianie pomieszczenia; pasek stanu je pokazuje). Na sektorze",
        "                         przełącznika (dziurki od klucza) nowy wyzwalacz czeka na niego.",
        " - DELETE                Usuwa zaznaczony obiekt. Dalsze przedmioty i kamery dostają nowe",
        "                         numery we wszystkich wyzwalaczach, też w danych podłogi z pliku",
        "                         przedmiotów; akcje wskazujące usunięty obiekt znikają (komunikat",
        "                         je wymienia). Żadna zmiana nie kieruje wyzwalacza na inny obiekt:",
        "                         gdy plik ma dane podłogi, których edytor nie odczytuje (mogą",
        "                         wskazywać każdy obiekt), zmiana numerów (usunięcie obiektu lub",
        "                         pomieszczenia, wklejenie, mniejsza siatka) jest odmawiana z nazwą",
        "                         sektora; „Usuń” przy tym sektorze (strona Obiekty) usuwa te dane.",
        " - ESCAPE                Kończy zaznaczenie obiektu.",
        " - CTRL+Z, CTRL+U        Cofnij.          CTRL+Y, CTRL+SHIFT+Z   Ponów.",
        " - CTRL+C, CTRL+V        Kopiuj i wklej pomieszczenie. Skopiowane wyzwalacze (też „Kopiuj”",
        "                         wyzwalaczy) pamiętają obiekty, nie numery: wklejone wskazują te",
        "                         same obiekty (kopie obiektów pomieszczenia), a akcje wskazujące",
        "                         obiekty, których już nie ma, pomijają.",
        " - F3 Otwórz   CTRL+S Zapisz   CTRL+B Otwórz bazowy   F10 Buduj level",
        " - F5 Graj     SHIFT+F5 Graj od widoku   F1 Opis klawiszy   CTRL+T Pokaż tekstury",
        " - F4 Plan poziomu (obok widoku 3D)   F6 Widok z góry   F7 Czy dojdzie?",
        " - F8 Stan odwrócony: alternatywy pomieszczeń w ich miejscu (widok 3D, plan, strefy)",
        " - CTRL+1 Bez nakładki   CTRL+2 Nakładka: boksy   CTRL+3 Nakładka: strefy",
        " - Na planie: KLIKNIĘCIE czyni pomieszczenie aktualnym albo zaznacza obiekt, PRZECIĄGNIĘCIE",
        "                         przesuwa plan, KÓŁKO MYSZY przybliża. Przy „Czy dojdzie?” KLIKNIĘCIE",
        "                         wskazuje cel drogi zaznaczonego stworzenia, SHIFT+KLIKNIĘCIE jej start.",
        " - F9 Pokaż problemy: ENTER lub dwuklik w liście przechodzi na miejsce, „Napraw” naprawia",
        " - SHIFT+INSERT Dodaj pomieszczenie   CTRL+INSERT Edytuj właściwości",
        " - CTRL+DELETE Usuń pomieszczenie     CTRL+L Klonuj pomieszczenie",
        "Oświetlenie („Pokaż oświetlenie”, widoki bryłowy i teksturowany): każdy wierzchołek jak w grze,",
        " z tego samego wyliczenia co budowanie: światło ścian (0 jasne .. 31 ciemne; 16 = textura",
        " bez zmian, 0 = dwa razy jaśniej) plus światła pomieszczenia, zanikające do zera na „Zanik”.",
        " Pomieszczenie bez świateł wygląda tak ciemno, jak w grze. Nowe światło: pełna jasność",
        " (8191), zanik 4096 (cztery bloki) - wyraźnie rozjaśnia ściany wokół. Zaznaczone światło",
        " pokazuje swój zasięg: okręgi o promieniu zaniku w jego kolorze.",
        "W polu tekstowym lub liczbowym klawisze edycji (CTRL+Z...) działają w tym polu.",
    };
    QStringList out;
    for (const char* line : lines) out << QString::fromUtf8(line);
    return out;
}

namespace {
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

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
QDialogButtonBox* OkButton(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}
}  // namespace

TForm5::TForm5(QWidget* parent, const QString& picture_path) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Informacje..."));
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
    setWindowTitle(QStringLiteral("Opis klawiszy"));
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
