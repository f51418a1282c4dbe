#include "shape_glyphs.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include "project/shapes.h"

namespace vm::shell {

namespace {
// Corner (x, z) of the sector at height h (0..1 block) in glyph pixels: x runs to the right,
// z (the row direction) into the picture, up and to the right.
QPointF Corner(int x, int z, double h) {
    const double s = kShapeGlyphSize;
    return {s * (0.10 + 0.55 * x + 0.25 * z), s * (0.85 - 0.25 * z - 0.55 * h)};
}
}  // namespace

QPixmap ShapeGlyph(int shape) {
    const ShapeRecord& r = ShapeOf(shape);
    // face_corner_heights [0] (x0,z0) [1] (x1,z0) [2] (x1,z1) [3] (x0,z1), level units of 1024.
    const double h00 = r.face_corner_heights[0] / 1024.0, h10 = r.face_corner_heights[1] / 1024.0;
    const double h11 = r.face_corner_heights[2] / 1024.0, h01 = r.face_corner_heights[3] / 1024.0;

    QPixmap pm(kShapeGlyphSize, kShapeGlyphSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // The two visible sides: the z0 edge (front) and the x1 edge (right).
    p.setBrush(QColor(140, 140, 140));
    p.drawPolygon(QPolygonF({Corner(0, 0, 0), Corner(1, 0, 0), Corner(1, 0, h10), Corner(0, 0, h00)}));
    p.setBrush(QColor(100, 100, 100));
    p.drawPolygon(QPolygonF({Corner(1, 0, 0), Corner(1, 1, 0), Corner(1, 1, h11), Corner(1, 0, h10)}));
    // The top surface through the four raised corners.
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF({Corner(0, 0, h00), Corner(1, 0, h10), Corner(1, 1, h11), Corner(0, 1, h01)}));
    return pm;
}

QString ShapeHint(int shape) {
    // Heights in clicks (a quarter of a block); slopes from the row-start edge to the row-end edge.
    static const char* const kHints[11] = {
        QT_TRANSLATE_NOOP("ShapeGlyphs", "płaski"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "blok na 4 kliki"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "blok na 3 kliki"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "blok na 2 kliki"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "blok na 1 klik"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 2 do 0 klików"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 4 do 2 klików"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 2 do 4 klików"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 0 do 2 klików"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 4 do 0 klików"),
        QT_TRANSLATE_NOOP("ShapeGlyphs", "skos z 0 do 4 klików"),
    };
    if (shape < 0 || shape > 10) return {};
    return QCoreApplication::translate("ShapeGlyphs", "Kształt %1 – %2").arg(shape).arg(QCoreApplication::translate("ShapeGlyphs", kHints[shape]));
}

}  // namespace vm::shell
