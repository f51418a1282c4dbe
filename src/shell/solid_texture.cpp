#include "solid_texture.h"

#include <GL/gl.h>

#include <QFileInfo>
#include <QImageReader>

namespace vm::shell {

QImage ReadSolidBitmap(const QString& path, QString* error) {
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("The file %1 does not exist.").arg(path);
        return {};
    }
    QImageReader reader(path, "bmp");
    QImage image = reader.read();
    if (image.isNull()) *error = QStringLiteral("The file %1 cannot be read: %2.").arg(path, reader.errorString());
    return image;
}

void UploadBitmapTexture(const QImage& image, unsigned name) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace vm::shell
