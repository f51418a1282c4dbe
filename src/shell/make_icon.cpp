// Writes the program's icon in the hicolor theme's sizes: make-icon DIR writes
// DIR/hicolor/NxN/apps/org.vaultmason.Vaultmason.png for every size N. The picture is the one of
// the information window made small: a box room drawn as the wireframe view draws it (green edges
// over a blue floor grid) on a dark rounded square, with a raised block inside.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr char kIconName[] = "org.vaultmason.Vaultmason";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The room is 8 sectors wide and deep and 3 blocks high, seen from above one corner, looking down
// into it.
QPointF Project(double x, double y, double z) {
    x -= 4, z -= 4, y -= 1.5;
    const double a = 0.7, b = 0.6;
    const double x1 = x * std::cos(a) - z * std::sin(a);
    const double z1 = x * std::sin(a) + z * std::cos(a);
    const double y2 = y * std::cos(b) + z1 * std::sin(b);
    const double z2 = z1 * std::cos(b) - y * std::sin(b) + 18;
    return {x1 / z2, -y2 / z2};
}

// Draws on a 256-unit square; `size` is the picture's size in pixels, which sets how fine the
// grid is and keeps every line at least one pixel wide.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const double pixel = 256.0 / size;

    // The panel: a dark rounded square with a little light from above.
    QLinearGradient bg(0, 0, 0, 256);
    bg.setColorAt(0, QColor(0x26, 0x2c, 0x3a));
    bg.setColorAt(1, QColor(0x0b, 0x0e, 0x16));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    const double margin = size <= 24 ? 0 : 8;
    p.drawRoundedRect(QRectF(margin, margin, 256 - 2 * margin, 256 - 2 * margin), 40, 40);

    // Fit the room's eight corners into the panel.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (double x : {0.0, 8.0})
        for (double y : {0.0, 3.0})
            for (double z : {0.0, 8.0}) {
                const QPointF q = Project(x, y, z);
                left = std::min(left, q.x()), right = std::max(right, q.x());
                top = std::min(top, q.y()), bottom = std::max(bottom, q.y());
            }
    const double room = size <= 24 ? 212 : 180;
    const double scale = room / std::max(right - left, bottom - top);
    const QPointF offset(128 - (left + right) / 2 * scale, 128 - (top + bottom) / 2 * scale);
    auto at = [&](double x, double y, double z) { return Project(x, y, z) * scale + offset; };
    auto line = [&](double ax, double ay, double az, double bx, double by, double bz) {
        p.drawLine(at(ax, ay, az), at(bx, by, bz));
    };
    auto face = [&](std::initializer_list<QPointF> points) {
        QPainterPath path;
        bool first = true;
        for (const QPointF& q : points) first ? path.moveTo(q) : path.lineTo(q), first = false;
        path.closeSubpath();
        p.drawPath(path);
    };

    // The floor: a dark blue plane under the blue sector grid (fewer lines when small).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x1c, 0x4a));
    face({at(0, 0, 0), at(8, 0, 0), at(8, 0, 8), at(0, 0, 8)});
    const int step = size <= 24 ? 8 : size <= 32 ? 4 : size <= 64 ? 2 : 1;
    p.setPen(QPen(QColor(0x3a, 0x6a, 0xff), std::max(pixel, 3.0)));
    for (int i = 0; i <= 8; i += step) {
        line(i, 0, 0, i, 0, 8);
        line(0, 0, i, 8, 0, i);
    }

    const QColor green(0x35, 0xf0, 0x4a);
    const bool small = size <= 24;  // the room's outline alone, in lines of about a pixel
    if (!small) {
    // A raised block of one step: its top and two visible sides filled, edges in green.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x8a, 0x2c));
    face({at(2, 0, 2), at(5, 0, 2), at(5, 1, 2), at(2, 1, 2)});
    face({at(2, 0, 2), at(2, 0, 5), at(2, 1, 5), at(2, 1, 2)});
    p.setBrush(QColor(0x2b, 0xb8, 0x3b));
    face({at(2, 1, 2), at(5, 1, 2), at(5, 1, 5), at(2, 1, 5)});
    p.setPen(QPen(green, std::max(pixel, 5.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    face({at(2, 1, 2), at(5, 1, 2), at(5, 1, 5), at(2, 1, 5)});
    line(2, 0, 2, 2, 1, 2);
    line(5, 0, 2, 5, 1, 2);
    line(2, 0, 5, 2, 1, 5);
    }

    // The room's walls as the wireframe view shows them: floor and ceiling outlines and corners.
    p.setPen(QPen(green, small ? 1.25 * pixel : std::max(pixel, 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double corners[4][2] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    for (int i = 0; i < 4; ++i) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 4];
        line(a[0], 0, a[1], b[0], 0, b[1]);
        line(a[0], 3, a[1], b[0], 3, b[1]);
        line(a[0], 0, a[1], a[0], 3, a[1]);
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon DIR\n");
        return 2;
    }
    for (int size : kSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString path = QStringLiteral("%1/%2.png").arg(dir, QLatin1String(kIconName));
        if (!QDir().mkpath(dir) || !Icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
