#pragma once
// The texture window "TEKSTURY": the base level's textures in columns by tile size (64 × 64,
// 64 × 32, 64 × 16, and "Inne": every other texture at 64 wide and its own height), each tile
// shown at one and a half times its size. Pointing at a
// tile names it in the caption; keys 1-4 hand it to the tool window's four texture spin edits.
// The window never takes the keyboard: keys 1-4 act while the mouse is over it and the keyboard
// is anywhere but in a field (a field keeps what is typed into it; a click in this window takes
// the keyboard out of the field).
// Beside the columns, "Strony": the base level's texture pages as they are, at their own size (the window fits a 1024-pixel screen),
// each object texture outlined; pointing at one names it and its size, a left click hands it to
// the first texture spin edit, a right click to the second, and keys 1-4 to any of the four.
// Also the tool window's texture previews.
#include <QImage>
#include <QWidget>
#include <vector>

#include "level/level.h"
#include "textures/other_strip.h"
#include "textures/texture_pages.h"
#include "textures/texture_strip.h"

class QLabel;
class QScrollArea;

namespace vm::shell {

class TForm1;

class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(TForm1* main);
    ~TForm8() override;

    // Rebuilds the columns and the pages from a base level just read, and makes the first choice:
    // hovered_texture becomes the level's neutral texture (textures::NeutralTexture, kept in
    // default_texture for new rooms) and the hovered tile 1.
    void FillTextureWindow(const TrLevel& level);

    // The columns: 64 × 64 (Image1), 64 × 32 (Image2), 64 × 16 (Image3), and the other sizes
    // (Image4, "Inne").
    static constexpr int kColumns = 4;
    static constexpr int kOtherColumn = 3;
    static constexpr int kPagesColumn = 4;  // hovered_column while the mouse is over the pages
    static constexpr int kPageScale = 1;    // screen pixels per atlas pixel in "Strony"
    textures::TextureStrip strips[3];
    textures::OtherStrip other;
    int hovered_texture = 0;
    int hovered_tile = 0;
    // 64, 32 or 16 for the fixed column last pointed at, the tile's own height in "Inne"; 0 before any.
    int hovered_tile_height = 0;
    int hovered_column = -1;  // the column last pointed at; -1 before any

    QScrollArea* ScrollBox[kColumns] = {};
    QWidget* Image[kColumns] = {};  // each paints its strip and reports the mouse
    QLabel* SizeLabel[kColumns] = {};

    // "Strony": the pages one under the other and what lies where on them.
    std::vector<textures::TextureArea> areas;
    int default_texture = 0;  // the texture new rooms start with; 0 without a base level
    QScrollArea* PagesBox = nullptr;
    QWidget* PagesImage = nullptr;  // paints the pages and outlines, reports the mouse
    QLabel* PagesLabel = nullptr;   // the texture pointed at: number, size, page

    // The mouse over atlas pixel (x, y) of the pages.
    void PagesMouseMove(int x, int y);
    // A click there: the left button hands the texture to spin edit 1, the right one to 2.
    void PagesClick(int x, int y, Qt::MouseButton button);

    // The mouse over column `column` (0..3) at y pixels from the top of its image.
    void ImageMouseMove(int column, int y);

signals:
    // Key 1-4 handed texture `number` to spin edit `which` (1 floor, 2 floor wall, 3 ceiling,
    // 4 ceiling wall).
    void textureChosen(int which, int number);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keys 1-4: hands the tile last pointed at to spin edit `which`.
    void ChooseHovered(int which);
    // The mouse pointer is over this window (shown).
    bool PointerOver() const;
    // Hands texture `number` to spin edit `which` (1..4).
    void Choose(int which, int number);
    TForm1* main_;
};

// An 8-bit image with its palette's colours (6-bit values × 4) as an indexed picture.
QImage ImageToQImage(const textures::PalettedImage& image);

// The 64 × 64 preview of texture number n, cut from the 8-bit pages with the palette and
// stretched; n = 0 (or a level without that texture) gives a blank picture.
QImage TexturePreviewImage(const TrLevel& level, int n);

// A texture spin edit's change: shows texture `value` in `image` (a stretched 73 × 66 label of
// the tool window) and returns the value the spin edit is to show, which is the level's texture
// count when `value` is above it. Before any base level was read nothing is shown and `value`
// comes back as it is.
int TexturePreview(const TrLevel& level, int value, QLabel* image);

}  // namespace vm::shell
