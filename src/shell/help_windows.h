#pragma once
// The two help windows of the "Po&moc" menu: "Informacje..." (the project's picture, name and
// version) and "Opis klawiszy" (the key guide). Both are shown modally and closed with OK.
#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace vm::shell {

// The sixteen lines of the key guide, in order.
QStringList KeyGuideLines();

// Decodes a JPEG file with libjpeg into an RGB image; a null image when the file is missing or
// is no JPEG.
QImage ReadJpegFile(const QString& path);

// "Informacje...": a 376 × 254 picture, the product name with the version, and OK.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    // picture_path names the JPEG shown; a missing picture leaves its place empty.
    TForm5(QWidget* parent, const QString& picture_path);
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
};

// "Opis klawiszy": the key guide in a read-only text box, and OK.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent);
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace vm::shell
