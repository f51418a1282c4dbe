#include "texture_window.h"

#include <cmath>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "main_window.h"
#include "textures/texture_pixels.h"
#include "textures/texture_upload.h"
#include "tool_window.h"
#include "view/scene.h"

namespace vm::shell {

namespace {

// One column's strip image, painted at one and a half times its size; reports the mouse.
class StripView : public QWidget {
public:
    StripView(TForm8* form, int column, QWidget* parent) : QWidget(parent), form_(form), column_(column) {
        // Without tracking, Qt sends move events only while a button is held, and pointing alone
        // would not select a tile.
        setMouseTracking(true);
    }
    void SetPicture(const QImage& picture, int shown_width, int shown_height) {
        picture_ = picture;
        // paintEvent tests the text before the picture, so a text left from an empty level would
        // hide the new strip.
        empty_text_.clear();
        setFixedSize(shown_width, shown_height);
        update();
    }
    // A column with no tile says so inside it.
    void SetEmpty(const QString& text) {
        picture_ = QImage();
        empty_text_ = text;
        setFixedSize(96, 72);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(this);
        painter.fillRect(e->rect(), Qt::black);
        if (!empty_text_.isEmpty()) {
            painter.setPen(Qt::lightGray);
            painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
            return;
        }
        if (picture_.isNull()) return;
        // Only the part in view is scaled: a column can be 999 tiles long.
        const QRect r = e->rect();
        // Widget pixels are mapped back to strip pixels: a 64-wide strip shown 96 wide gives sx =
        // 2/3, so an exposed part at y = 90 with height 30 is read from row 60, 20 rows high.
        const double sx = double(picture_.width()) / width(), sy = double(picture_.height()) / height();
        const QRectF source(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        painter.drawImage(QRectF(r), picture_, source);
    }
    void mouseMoveEvent(QMouseEvent* e) override { form_->ImageMouseMove(column_, int(e->position().y())); }

private:
    TForm8* form_;
    int column_;
    QImage picture_;
    QString empty_text_;
};

// The pages at kPageScale, each object texture outlined, the one pointed at in another colour;
// reports the mouse in atlas pixels.
class PageView : public QWidget {
public:
    explicit PageView(TForm8* form, QWidget* parent) : QWidget(parent), form_(form) { setMouseTracking(true); }
    void SetPages(QImage atlas) {
        atlas_ = std::move(atlas);
        if (atlas_.isNull()) setFixedSize(256 * TForm8::kPageScale, 72);
        else setFixedSize(atlas_.width() * TForm8::kPageScale, atlas_.height() * TForm8::kPageScale);
        update();
    }
    void SetHovered(int number) {
        // Mouse moves within one texture arrive in great number; returning here saves a repaint
        // for each. The number 0 matches no texture and removes the highlight.
        if (number == hovered_) return;
        hovered_ = number;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(this);
        const QRect r = e->rect();
        painter.fillRect(r, Qt::black);
        if (atlas_.isNull()) {
            painter.setPen(Qt::lightGray);
            painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                             QCoreApplication::translate("TForm8", "Brak stron tekstur"));
            return;
        }
        constexpr int k = TForm8::kPageScale;
        // Only the part in view: a level can hold 32 pages.
        const QRect source(r.x() / k, r.y() / k, r.width() / k + 2, r.height() / k + 2);
        painter.drawImage(QRect(source.topLeft() * k, source.size() * k), atlas_, source);
        const QRectF view_atlas(r.x() / double(k) - 1, r.y() / double(k) - 1, r.width() / double(k) + 2,
                                r.height() / double(k) + 2);
        auto outline = [&](const textures::TextureArea& a) {
            QPolygonF poly;
            for (int v = 0; v < a.corner_count; ++v)
                poly << QPointF(a.corners[std::size_t(v)][0] * k, a.corners[std::size_t(v)][1] * k);
            painter.drawPolygon(poly);
        };
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 230, 0, 170), 1));
        const textures::TextureArea* hovered = nullptr;
        for (const textures::TextureArea& a : form_->areas) {
            if (!view_atlas.intersects(QRectF(a.x, a.y, a.width, a.height))) continue;
            if (a.number == hovered_) hovered = &a;
            else outline(a);
        }
        // Page borders and numbers.
        painter.setPen(QPen(QColor(80, 160, 255), 1));
        for (int page = 0; page * 256 < atlas_.height(); ++page) {
            const int top = page * 256 * k;
            if (top > r.bottom() || top + 256 * k < r.top()) continue;
            painter.drawLine(0, top, width(), top);
            const QString label = QCoreApplication::translate("TForm8", "Strona %1").arg(page);
            const QRect box = painter.fontMetrics().boundingRect(label).adjusted(-3, -1, 3, 1);
            painter.fillRect(box.translated(4 - box.left(), top + 2 - box.top()), QColor(0, 0, 0, 190));
            painter.drawText(QPoint(4 + 3, top + 2 - box.top() - 1), label);
        }
        if (hovered) {
            painter.setPen(QPen(QColor(255, 40, 40), 2));
            outline(*hovered);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = AtlasPixel(e);
        form_->PagesMouseMove(p.x(), p.y());
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = AtlasPixel(e);
        form_->PagesClick(p.x(), p.y(), e->button());
    }

private:
    // The atlas pixel under the mouse (whole pixels, never rounded to the next one).
    static QPoint AtlasPixel(const QMouseEvent* e) {
        const QPointF at = e->position() / TForm8::kPageScale;
        // During a drag the mouse can be outside the view and give negative positions. A plain
        // cast would turn -0.5 into 0, a pixel of the atlas, while floor gives -1.
        return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    }
    TForm8* form_;
    QImage atlas_;
    int hovered_ = 0;
};

// The atlas as a picture: 15-bit colours, 256 wide.
QImage AtlasImage(const TrLevel& level) {
    textures::Atlas15 atlas;
    textures::MakeAtlas15(level, atlas);
    // The null image makes PageView show its "no pages" text instead of a picture.
    if (atlas.height <= 0) return {};
    QImage image(256, atlas.height, QImage::Format_RGB555);
    for (int y = 0; y < atlas.height; ++y)
        std::memcpy(image.scanLine(y), atlas.texels.data() + std::size_t(y) * 256, 256 * sizeof(uint16_t));
    return image;
}

// True for a control the user types text into: it keeps every key typed while it has the keyboard.
bool TakesText(const QWidget* w) {
    if (!w) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return false;
}

// 1..4 for the keys that hand the tile on (with Shift at most), else 0.
int ChoiceKey(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('4')) return t[0].unicode() - '0';
    return 0;
}

constexpr int kTileHeights[3] = {64, 32, 16};
const char* const kSizeCaptions[TForm8::kColumns] = {"64x64", "64x32", "64x16", QT_TRANSLATE_NOOP("TForm8", "Inne")};
}  // namespace

TForm8::TForm8(TForm1* main) : QWidget(main, Qt::Window | Qt::WindowDoesNotAcceptFocus), main_(main) {
    // The window never takes the keyboard, not even from a window manager that gives it to the
    // window under the mouse: keys typed into a field stay in the field. Keys 1-4 reach it through
    // the filter below from wherever the keyboard is.
    qApp->installEventFilter(this);
    setWindowTitle(tr("TEKSTURY"));
    constexpr int column_step = 122;  // a 96-wide strip, its scroll bar and a gap
    constexpr int pages_x = 8 + kColumns * column_step, pages_width = 256 * kPageScale + 22;
    setFixedSize(pages_x + pages_width + 8, 442);
    for (int c = 0; c < kColumns; ++c) {
        if (c < 3) {
            strips[c].tile_width = 64;
            strips[c].tile_height = uint8_t(kTileHeights[c]);
        }
        const int x = 8 + c * column_step;
        SizeLabel[c] = new QLabel(QCoreApplication::translate("TForm8", kSizeCaptions[c]), this);
        SizeLabel[c]->setGeometry(x, 4, column_step - 4, 18);
        ScrollBox[c] = new QScrollArea(this);
        ScrollBox[c]->setObjectName(QStringLiteral("ScrollBox%1").arg(c + 1));
        ScrollBox[c]->setGeometry(x, 24, column_step - 6, 442 - 32);
        ScrollBox[c]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ScrollBox[c]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Image[c] = new StripView(this, c, ScrollBox[c]);
        Image[c]->setObjectName(QStringLiteral("Image%1").arg(c + 1));
        Image[c]->setFixedSize(96, 0);
        ScrollBox[c]->setWidget(Image[c]);
    }
    PagesLabel = new QLabel(tr("Strony"), this);
    PagesLabel->setObjectName(QStringLiteral("PagesLabel"));
    PagesLabel->setGeometry(pages_x, 4, pages_width, 18);
    PagesBox = new QScrollArea(this);
    PagesBox->setObjectName(QStringLiteral("PagesBox"));
    PagesBox->setGeometry(pages_x, 24, pages_width, 442 - 32);
    PagesBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PagesBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PagesImage = new PageView(this, PagesBox);
    PagesImage->setObjectName(QStringLiteral("PagesImage"));
    static_cast<PageView*>(PagesImage)->SetPages({});
    PagesBox->setWidget(PagesImage);
    PagesBox->verticalScrollBar()->setSingleStep(16 * kPageScale);
}

TForm8::~TForm8() = default;

// Converts the palette into Qt's colour table and copies the indices unchanged. The result has its
// own pixels and does not depend on the source afterwards. Missing data or an empty size gives a
// null image. Rows are copied one at a time because QImage pads each to a multiple of four bytes:
// a 30-wide row takes 32.
QImage ImageToQImage(const textures::PalettedImage& image) {
    if (!image.palette || !image.pixels || image.width <= 0 || image.height <= 0) return {};
    QImage q(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        uint8_t r, g, b;
        textures::PaletteColour(image.palette.get(), uint8_t(i), r, g, b);
        table[i] = qRgb(r, g, b);
    }
    q.setColorTable(table);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(q.scanLine(y), image.pixels + std::size_t(y) * image.width, std::size_t(image.width));
    return q;
}

void TForm8::FillTextureWindow(const TrLevel& level) {
    QStringList left_out;
    for (int c = 0; c < 3; ++c) {
        textures::TextureStrip& s = strips[c];
        textures::BuildTextureStrip(64, kTileHeights[c], level, s);
        const int step = s.tile_height + s.tile_height / 2;
        auto* view = static_cast<StripView*>(Image[c]);
        if (s.count > 0) view->SetPicture(ImageToQImage(s.image), s.tile_width + s.tile_width / 2, step * s.count);
        else view->SetEmpty(tr("Brak tekstur %1").arg(QCoreApplication::translate("TForm8", kSizeCaptions[c])));
        ScrollBox[c]->verticalScrollBar()->setSingleStep(step);
        ScrollBox[c]->verticalScrollBar()->setValue(0);
        // More matches than a column holds: say how many are not shown.
        QString caption = QCoreApplication::translate("TForm8", kSizeCaptions[c]);
        if (s.left_out > 0) caption += tr(" (pominięto %1)").arg(s.left_out);
        SizeLabel[c]->setText(caption);
        SizeLabel[c]->setToolTip(s.left_out > 0 ? tr("Kolumna pokazuje pierwsze 999 tekstur tego rozmiaru")
                                                 : QString());
    }
    // "Inne": every other size, 64 wide at its own height.
    textures::BuildOtherStrip(level, other);
    auto* view = static_cast<StripView*>(Image[kOtherColumn]);
    const int rows = other.image.height;
    if (!other.tiles.empty()) view->SetPicture(ImageToQImage(other.image), 96, rows + rows / 2);
    else view->SetEmpty(tr("Brak tekstur innych rozmiarów"));
    ScrollBox[kOtherColumn]->verticalScrollBar()->setSingleStep(48);
    ScrollBox[kOtherColumn]->verticalScrollBar()->setValue(0);
    QString caption = QCoreApplication::translate("TForm8", kSizeCaptions[kOtherColumn]);
    if (other.left_out > 0) caption += tr(" (pominięto %1)").arg(other.left_out);
    SizeLabel[kOtherColumn]->setText(caption);
    // "Strony": the pages as they are.
    areas = textures::LayOutTextures(level);
    auto* pages = static_cast<PageView*>(PagesImage);
    pages->SetPages(AtlasImage(level));
    pages->SetHovered(0);
    PagesBox->verticalScrollBar()->setValue(0);
    PagesLabel->setText(tr("Strony"));
    PagesImage->setToolTip(QString());
    default_texture = textures::NeutralTexture(level);
    hovered_texture = default_texture > 0 ? default_texture : 1;
    hovered_tile = 1;
}

void TForm8::PagesMouseMove(int x, int y) {
    const int n = textures::PickTexture(areas, x, y);
    if (n <= 0) return;  // between textures the last one pointed at stays, as in the columns
    static_cast<PageView*>(PagesImage)->SetHovered(n);
    const textures::TextureArea& a = areas[std::size_t(n - 1)];
    hovered_texture = n;
    hovered_tile_height = a.height;
    hovered_column = kPagesColumn;
    const QString text = tr("Tekstura %1: %2×%3, strona %4%5")
                             .arg(n)
                             .arg(a.width)
                             .arg(a.height)
                             .arg(a.page)
                             .arg(a.triangle ? tr(", trójkąt") : QString());
    PagesLabel->setText(text);
    PagesImage->setToolTip(text);
    setWindowTitle(tr("TEXTURA# %1").arg(n));
}

void TForm8::PagesClick(int x, int y, Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    // Moving first brings the title, label and hovered fields up to the clicked point. The texture
    // is then picked anew, because the move handler keeps the previous one between textures, and a
    // click in such a gap must choose nothing.
    PagesMouseMove(x, y);
    const int n = textures::PickTexture(areas, x, y);
    if (n > 0) Choose(button == Qt::LeftButton ? 1 : 2, n);
}

// Sets the matching field in Form2, if that window exists, before the signal goes out. A left
// click passes 1 and a right click 2, while the keys can pass 1 to 4.
void TForm8::Choose(int which, int number) {
    if (main_ && main_->Form2) main_->Form2->SetTextureSpin(which, number);
    emit textureChosen(which, number);
}

void TForm8::ImageMouseMove(int column, int y) {
    if (column == kOtherColumn) {
        // Shown at one and a half times the strip's rows.
        const textures::OtherTile* tile = other.TileAt(y * 2 / 3);
        if (!tile) return;
        hovered_tile = int(tile - other.tiles.data()) + 1;
        hovered_texture = tile->number;
        hovered_tile_height = tile->height;
        hovered_column = column;
        setWindowTitle(tr("TEXTURA# %1").arg(hovered_texture));
        return;
    }
    const textures::TextureStrip& s = strips[column];
    const int step = s.tile_height + s.tile_height / 2;
    const int i = y / step + 1;
    if (y < 0 || i > s.count) return;  // below the last tile
    hovered_tile = i;
    hovered_texture = s.texture_numbers[std::size_t(i - 1)];
    setWindowTitle((column == 0 ? tr("TEXTURE# %1") : tr("TEXTURA# %1")).arg(hovered_texture));
    hovered_tile_height = kTileHeights[column];
    hovered_column = column;
}

void TForm8::ChooseHovered(int which) {
    // Any tile pointed at: the fixed columns' heights, a tile of "Inne", or a texture of the pages.
    const bool fixed = hovered_tile_height == 16 || hovered_tile_height == 32 || hovered_tile_height == 64;
    if (hovered_tile_height > 0 && (fixed || hovered_column == kOtherColumn || hovered_column == kPagesColumn))
        Choose(which, hovered_texture);
}

void TForm8::keyPressEvent(QKeyEvent* e) {
    if (const int which = ChoiceKey(e)) {
        ChooseHovered(which);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm8::PointerOver() const {
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QObject::eventFilter(watched, event);
    QWidget* focus = QApplication::focusWidget();
    if (type == QEvent::MouseButtonPress) {
        // A click here says the user works in this window now: a field elsewhere gives up the
        // keyboard (its value taken as typed), so the next 1-4 hand the tile on.
        if (w->window() == this && TakesText(focus) && focus->window() != this) focus->clearFocus();
        return QObject::eventFilter(watched, event);
    }
    // Keys typed into this window itself go to keyPressEvent.
    if (w->window() == this) return QObject::eventFilter(watched, event);
    // Only the key's first receiver (it climbs to the parents when unused), and never one typed
    // into a field, a menu or a dialog.
    if (w != (focus ? focus : QApplication::activeWindow()) || TakesText(focus) ||
        QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int which = ChoiceKey(key);
    if (!which || !PointerOver()) return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        key->accept();  // comes back as a key press
        return true;
    }
    ChooseHovered(which);
    return true;
}

// Gives a 64 × 64 picture whatever n is: it stays black for zero, a negative number or a texture
// that cannot be cut. Other sizes are stretched without keeping their proportions, so a 64 × 16
// texture becomes four times as high. The painter's block ends before the return, which finishes
// the painting first.
QImage TexturePreviewImage(const TrLevel& level, int n) {
    QImage preview(64, 64, QImage::Format_RGB555);
    preview.fill(Qt::black);
    textures::PalettedImage cut;
    if (n > 0 && textures::CutTexture(level, n, cut)) {
        const QImage picture = ImageToQImage(cut);
        if (!picture.isNull()) {
            QPainter painter(&preview);
            painter.drawImage(QRect(0, 0, 64, 64), picture);
        }
    }
    return preview;
}

// Returns the number to use in place of value: with 300 textures, 500 comes back as 300, while
// zero and negative numbers pass unchanged and preview as black. With a level kind below 1 neither
// the value nor the label is touched. A null label skips the drawing but still limits the number.
int TexturePreview(const TrLevel& level, int value, QLabel* image) {
    if (level.kind < 1) return value;
    const int count = int(level.num_object_textures & 0xFFFF);
    const int n = value > count ? count : value;
    if (image) {
        image->setScaledContents(true);
        image->setPixmap(QPixmap::fromImage(TexturePreviewImage(level, n)));
    }
    return n;
}

}  // namespace vm::shell
