#pragma once
// The texture window "TEXTURY": the base level's textures in columns by tile size (64 × 64,
// 64 × 32, 64 × 16, and "Inne": every other texture at 64 wide and its own height), each tile
// shown at one and a half times its size. Pointing at a
// tile names it in the caption; keys 1-4 hand it to the tool window's four texture spin edits.
// Also the tool window's texture previews.
#include <QImage>
#include <QWidget>

#include "level/level.h"
#include "textures/other_strip.h"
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

    // Rebuilds the three columns from a base level just read, and makes the first choice:
    // hovered_texture becomes the first tile of the 64 × 64 column (else of the 64 × 32 column,
    // else of the 64 × 16 column, else texture 1) and the hovered tile 1.
    void FillTextureWindow(const TrLevel& level);

    // The columns: 64 × 64 (Image1), 64 × 32 (Image2), 64 × 16 (Image3), and the other sizes
    // (Image4, "Inne").
    static constexpr int kColumns = 4;
    static constexpr int kOtherColumn = 3;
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

    // The mouse over column `column` (0..3) at y pixels from the top of its image.
    void ImageMouseMove(int column, int y);

signals:
    // Key 1-4 handed texture `number` to spin edit `which` (1 floor, 2 floor wall, 3 ceiling,
    // 4 ceiling wall).
    void textureChosen(int which, int number);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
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
