#pragma once
// A small rasteriser for the plan: filled and blended rectangles, lines, discs, diamonds and
// digits on a picture of 32-bit pixels 0xFFRRGGBB (the layout of a QImage RGB32), top row first.
// Everything is clipped to the picture.
#include <cstdint>
#include <vector>

namespace vm::plan {

using Colour = uint32_t;  // 0xRRGGBB (the top byte is ignored)

constexpr Colour Rgb(int r, int g, int b) {
    return Colour((uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255));
}
// a weighs `over` against `under`: 0 keeps under, 255 gives over.
Colour Mix(Colour under, Colour over, int a);

class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t* data() { return pixels_.data(); }
    Colour At(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xFFFFFF; }
    // The picture as RGBA bytes, top row first (for the PNG writer).
    std::vector<uint8_t> Rgba() const;

    void Clear(Colour c);
    // Pixels x0 <= x < x1, y0 <= y < y1.
    void FillRect(int x0, int y0, int x1, int y1, Colour c);
    void BlendRect(int x0, int y0, int x1, int y1, Colour c, int alpha);
    // The rectangle's border, `thickness` pixels inwards.
    void FrameRect(int x0, int y0, int x1, int y1, Colour c, int thickness = 1);
    // A line of the given width in pixels between two points (doubles: the plan's points need not
    // lie on pixels); alpha 255 paints, less blends.
    void Line(double x0, double y0, double x1, double y1, Colour c, double width = 1, int alpha = 255);
    void Disc(double cx, double cy, double r, Colour c);
    void Ring(double cx, double cy, double r, double thickness, Colour c);
    void Diamond(double cx, double cy, double r, Colour c);
    // Decimal digits and a few signs ("0-9", '-', ':', ' ') in a 3 × 5 font, `size` pixels a font
    // pixel, the top left corner at (x, y). Other characters leave a gap.
    void Text(int x, int y, const char* text, Colour c, int size = 1);
    static int TextWidth(const char* text, int size = 1);

private:
    void Set(int x, int y, Colour c) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = 0xFF000000u | c; }
    void Blend(int x, int y, Colour c, int alpha);
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace vm::plan
