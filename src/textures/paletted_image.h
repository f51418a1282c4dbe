#pragma once
// 8-bit images: a buffer of palette indices with an optional 6-bit palette, and the few
// operations the editor needs to cut textures out of a level's pages.
#include <cstdint>
#include <memory>
#include <string>

namespace vm::textures {

constexpr char kValidMarker[] = "VALIDO";
constexpr int kPaletteSize = 768;  // 256 entries of red, green, blue, each 0..63

struct PalettedImage {
    int32_t width = 0;
    int32_t height = 0;
    // width × height palette indices, row after row from the top. Owned by the image after
    // ImageAllocate; after ImageAttach it points at a buffer someone else owns (and is only read).
    uint8_t* pixels = nullptr;
    // 768 bytes or null.
    std::unique_ptr<uint8_t[]> palette;
    std::string marker;  // "VALIDO" while the image is valid

    PalettedImage() = default;
    PalettedImage(const PalettedImage&) = delete;
    PalettedImage& operator=(const PalettedImage&) = delete;
    ~PalettedImage();

    std::unique_ptr<uint8_t[]> owned;  // the buffer behind pixels when the image owns it
};

bool ImageIsValid(const PalettedImage& image);
// Frees what a valid image holds, then makes it w × h zeroed pixels, valid, without palette.
// Sides below 0 are taken as 0.
void ImageAllocate(PalettedImage& image, int w, int h);
// As ImageAllocate, but the image looks at `pixels`, a buffer of at least w × h bytes that the
// caller owns and keeps alive (the image never writes through it).
void ImageAttach(PalettedImage& image, int w, int h, const uint8_t* pixels);
// Only for a valid image: releases the pixels it owns and its palette, and makes it invalid.
void ImageFree(PalettedImage& image);
// Gives the image its own copy of a 768-byte palette.
void ImageSetPalette(PalettedImage& image, const uint8_t* palette768);

// Copies the source rectangle with corners (x1, y1) and (x2, y2), both included, to (dx, dy)
// of the destination. Coordinates are truncated to integers. A destination position beyond the
// destination copies nothing; a negative one moves the source corner by as much; the copy is cut
// at the right and bottom edges of both images and runs rightwards and downwards from (x1, y1).
void ImageCopyRect(const PalettedImage& source, PalettedImage& destination, double x1, double y1, double x2,
                   double y2, double dx, double dy);
// Writes one palette index at (x, y) when it lies inside the image.
void ImagePutPixel(int x, int y, uint8_t colour, PalettedImage& image);
// A straight line of one palette index, both end points included (Bresenham).
void ImageDrawLine(int x1, int y1, int x2, int y2, uint8_t colour, PalettedImage& image);

// 8-bit red, green and blue of palette entry `index` (6-bit values × 4, kept to 8 bits).
inline void PaletteColour(const uint8_t* palette768, uint8_t index, uint8_t& r, uint8_t& g, uint8_t& b) {
    r = uint8_t(palette768[index * 3] * 4);
    g = uint8_t(palette768[index * 3 + 1] * 4);
    b = uint8_t(palette768[index * 3 + 2] * 4);
}

}  // namespace vm::textures
