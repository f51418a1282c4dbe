/*
 * Holds 8-bit images that either own their pixel buffer or borrow one, and copies rectangles and
 * draws lines in them with clipping. The marker string decides validity: ImageAllocate and
 * ImageAttach set it after freeing the old content, and ImageFree clears it. Both setters also
 * drop the palette, so ImageSetPalette has to come after them.
 */
#include "paletted_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm::textures {

PalettedImage::~PalettedImage() { ImageFree(*this); }

bool ImageIsValid(const PalettedImage& image) { return image.marker == kValidMarker; }

void ImageAllocate(PalettedImage& image, int w, int h) {
    ImageFree(image);
    w = std::max(w, 0);
    h = std::max(h, 0);
    // The extra byte keeps the buffer from being zero-sized for an empty image; the trailing
    // parentheses zero it.
    image.owned.reset(new uint8_t[std::size_t(w) * std::size_t(h) + 1]());
    image.pixels = image.owned.get();
    image.width = w;
    image.height = h;
    image.marker = kValidMarker;
    image.palette.reset();
}

void ImageAttach(PalettedImage& image, int w, int h, const uint8_t* pixels) {
    ImageFree(image);
    image.width = std::max(w, 0);
    image.height = std::max(h, 0);
    image.marker = kValidMarker;
    image.palette.reset();
    // An attached image is a source only; nothing writes through this pointer.
    image.pixels = const_cast<uint8_t*>(pixels);
}

void ImageFree(PalettedImage& image) {
    // A new or already freed image has an empty marker, so the destructor can follow an explicit
    // ImageFree without effect.
    if (!ImageIsValid(image)) return;
    image.owned.reset();
    image.pixels = nullptr;
    image.width = 0;
    image.height = 0;
    image.marker.clear();
    image.palette.reset();
}

void ImageSetPalette(PalettedImage& image, const uint8_t* palette768) {
    image.palette.reset(new uint8_t[kPaletteSize]);
    std::memcpy(image.palette.get(), palette768, kPaletteSize);
}

void ImageCopyRect(const PalettedImage& src, PalettedImage& dst, double fx1, double fy1, double fx2, double fy2,
                   double fdx, double fdy) {
    if (!ImageIsValid(src) || !ImageIsValid(dst) || !src.pixels || !dst.pixels) return;
    auto trunc = [](double v) {
        if (!(v == v)) return 0L;  // NaN
        // The clamp keeps the cast in range even for a 32-bit long and leaves room for the sum x1
        // + -dx below, at most 2e9.
        return long(std::clamp(std::trunc(v), -1e9, 1e9));
    };
    long x1 = trunc(fx1), y1 = trunc(fy1), x2 = trunc(fx2), y2 = trunc(fy2), dx = trunc(fdx), dy = trunc(fdy);
    if (dx >= 0 && dx > dst.width) return;
    if (dy >= 0 && dy > dst.height) return;
    // With x1 = 10, x2 = 20 and dx = -3 the copy starts at source column 13 and is 8 columns wide
    // instead of 11.
    if (dx < 0) x1 += -dx, dx = 0;
    if (dy < 0) y1 += -dy, dy = 0;
    x1 = std::min<long>(x1, src.width);
    x2 = std::min<long>(x2, src.width);
    y1 = std::min<long>(y1, src.height);
    y2 = std::min<long>(y2, src.height);
    // Reversed corners give a size but no mirroring: x1 = 10 and x2 = 5 ask for six columns from
    // column 10 rightwards.
    long w = std::labs(x2 - x1) + 1, h = std::labs(y2 - y1) + 1;
    w = std::min<long>(w, dst.width - dx);
    h = std::min<long>(h, dst.height - dy);
    // The copy reads rightwards and downwards from (x1, y1): keep it inside the source too.
    if (x1 < 0 || y1 < 0) return;
    w = std::min<long>(w, src.width - x1);
    h = std::min<long>(h, src.height - y1);
    if (w <= 0 || h <= 0) return;
    for (long row = 0; row < h; ++row)
        std::memmove(dst.pixels + (dy + row) * dst.width + dx, src.pixels + (y1 + row) * src.width + x1,
                     std::size_t(w));
}

void ImagePutPixel(int x, int y, uint8_t colour, PalettedImage& image) {
    if (!image.pixels || x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.pixels[std::size_t(y) * image.width + x] = colour;
}

void ImageDrawLine(int x1, int y1, int x2, int y2, uint8_t colour, PalettedImage& image) {
    const long dx = long(x2) - x1, dy = long(y2) - y1;
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    const long adx = std::labs(dx), ady = std::labs(dy);
    const bool x_long = adx > ady;
    const long longer = x_long ? adx : ady, shorter = x_long ? ady : adx;
    // Starting at half the longer side centres the steps: from (0, 0) to (4, 2) the pixels are (0,
    // 0), (1, 1), (2, 1), (3, 2) and (4, 2). Equal end points plot one pixel.
    long error = longer / 2;
    long x = x1, y = y1;
    for (long i = 0; i <= longer; ++i) {
        if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)
            ImagePutPixel(int(x), int(y), colour, image);
        error += shorter;
        if (error >= longer) {
            error -= longer;
            x += sx;
            y += sy;
        } else if (x_long) {
            x += sx;
        } else {
            y += sy;
        }
    }
}

}  // namespace vm::textures
