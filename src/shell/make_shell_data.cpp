// Writes the editor's two picture files into a folder: make-shell-data DIR
//   solid.bmp       the texture of the solid draw mode (24-bit BMP, 64 × 64): a light grey tile
//                   with a darker one-pixel border and a faint inner grid, so faces show their edges
//   vaultmason.jpg  the picture of the information window: a box room drawn as the editor's
//                   wireframe view draws it (green edges over a blue floor grid), 376 × 254
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <string>
#include <vector>

#include "textures/texture_pixels.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// One sector face of the solid mode (textures::SolidTile) as a 24-bit bitmap.
std::vector<uint8_t> SolidBmp(int size) {
    const uint32_t row = uint32_t(size) * 3;  // a multiple of 4 for the sizes used
    const uint32_t pixels = row * uint32_t(size);
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + pixels);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, uint32_t(size));
    Put32(b, uint32_t(size));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, pixels);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    // Rows from the bottom, as a bitmap of positive height stores them.
    const vm::textures::Bitmap24 tile = vm::textures::SolidTile(size);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = tile.pixel(x, y);
            b.insert(b.end(), {p[2], p[1], p[0]});
        }
    return b;
}

struct Picture {
    int w, h;
    std::vector<uint8_t> rgb;
    void Plot(int x, int y, const uint8_t c[3]) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
        p[0] = c[0], p[1] = c[1], p[2] = c[2];
    }
    void Line(double x0, double y0, double x1, double y1, const uint8_t c[3]) {
        const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
            Plot(x, y, c);
            Plot(x + 1, y, c);
        }
    }
};

// A perspective view of a point of a room 8 sectors wide, 8 deep and 3 blocks high, turned a
// little about both axes as a user leaves the editor's view.
void Project(double x, double y, double z, int w, int h, double& sx, double& sy) {
    x -= 4, z -= 4, y -= 1.5;
    const double a = 0.6, b = 0.45;
    const double x1 = x * std::cos(a) - z * std::sin(a);
    const double z1 = x * std::sin(a) + z * std::cos(a);
    const double y2 = y * std::cos(b) - z1 * std::sin(b);
    const double z2 = y * std::sin(b) + z1 * std::cos(b) + 14;
    const double f = h * 1.6;
    sx = w / 2.0 + f * x1 / z2;
    sy = h / 2.0 - f * y2 / z2;
}

std::vector<uint8_t> RoomPicture(int w, int h) {
    Picture p{w, h, std::vector<uint8_t>(size_t(w) * h * 3, 0)};
    const uint8_t blue[3] = {0, 0, 255}, green[3] = {0, 255, 0};
    auto line3 = [&](double ax, double ay, double az, double bx, double by, double bz, const uint8_t c[3]) {
        double x0, y0, x1, y1;
        Project(ax, ay, az, w, h, x0, y0);
        Project(bx, by, bz, w, h, x1, y1);
        p.Line(x0, y0, x1, y1, c);
    };
    for (int i = 0; i <= 8; ++i) {
        line3(i, 0, 0, i, 0, 8, blue);
        line3(0, 0, i, 8, 0, i, blue);
    }
    const double corners[4][2] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    for (int i = 0; i < 4; ++i) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 4];
        line3(a[0], 3, a[1], b[0], 3, b[1], green);
        line3(a[0], 0, a[1], a[0], 3, a[1], green);
    }
    // A raised block and a slope in the room, as a click editor leaves them.
    line3(2, 1, 2, 4, 1, 2, green);
    line3(4, 1, 2, 4, 1, 4, green);
    line3(4, 1, 4, 2, 1, 4, green);
    line3(2, 1, 4, 2, 1, 2, green);
    for (double c : {2.0, 4.0}) line3(c, 0, 2, c, 1, 2, green), line3(c, 0, 4, c, 1, 4, green);
    line3(5, 0, 5, 7, 2, 5, green);
    line3(5, 0, 7, 7, 2, 7, green);
    line3(7, 2, 5, 7, 2, 7, green);
    return p.rgb;
}

bool WriteJpeg(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(&rgb[size_t(c.next_scanline) * w * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-shell-data DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    if (!WriteFile(dir + "/solid.bmp", SolidBmp(64))) {
        std::fprintf(stderr, "cannot write %s/solid.bmp\n", argv[1]);
        return 1;
    }
    const int w = 376, h = 254;
    if (!WriteJpeg(dir + "/vaultmason.jpg", w, h, RoomPicture(w, h))) {
        std::fprintf(stderr, "cannot write %s/vaultmason.jpg\n", argv[1]);
        return 1;
    }
    return 0;
}
