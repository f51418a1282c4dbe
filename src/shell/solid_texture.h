#pragma once
// The solid draw mode's texture: "solid.bmp" from the program's folder, uploaded under the GL
// name the scene binds for solid faces.
#include <QImage>
#include <QString>

namespace vm::shell {

// Reads the bitmap; a null image and a reason when the file is missing or no readable bitmap.
QImage ReadSolidBitmap(const QString& path, QString* error);

// Uploads the image under `name` as the texture upload makes every texture: repeating, nearest
// texels, 64 × 64 when its sides are not powers of two from 8 to 256 (the GL context must be current).
void UploadBitmapTexture(const QImage& image, unsigned name);

}  // namespace vm::shell
