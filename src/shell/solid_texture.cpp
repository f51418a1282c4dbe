#include "solid_texture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <optional>
#include <string>

#include "project/binio.h"
#include "textures/texture_upload.h"

namespace vm::shell {

namespace {
constexpr std::size_t kPictureFileLimit = 64u << 20;  // far beyond a texture tile
}  // namespace

QImage ReadSolidBitmap(const QString& path, QString* error) {
    // Read as the programs' own files are: a FIFO in its place never holds the start up.
    std::optional<std::string> bytes;
    try {
        bytes = ReadOwnFile(QFile::encodeName(path).toStdString(), kPictureFileLimit);
    } catch (const FileError& e) {
        *error = QCoreApplication::translate("SolidTexture", "Nie da się odczytać pliku %1: %2.").arg(path, QString::fromStdString(e.reason()));
        return {};
    }
    if (!bytes) {
        *error = QCoreApplication::translate("SolidTexture", "Nie ma pliku %1.").arg(path);
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes->data(), qsizetype(bytes->size()));
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull()) *error = QCoreApplication::translate("SolidTexture", "Nie da się odczytać pliku %1: %2.").arg(path, reader.errorString());
    return image;
}

void UploadBitmapTexture(const QImage& image, unsigned name) {
    // Blue, green, red rows as the upload takes them; sides other than 8..256 in powers of two
    // are stretched to 64 × 64 there.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    textures::Bitmap24 bm;
    bm.Resize(rgb.width(), rgb.height());
    for (int y = 0; y < bm.height; ++y) {
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < bm.width; ++x) {
            uint8_t* d = bm.pixel(x, y);
            d[0] = row[x * 3 + 2], d[1] = row[x * 3 + 1], d[2] = row[x * 3];
        }
    }
    textures::UploadBitmapTexture(name, bm, 0.0f);
}

}  // namespace vm::shell
