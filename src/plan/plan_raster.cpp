#include "plan/plan_raster.h"

#include <algorithm>
#include <cmath>

namespace vm::plan {

Colour Mix(Colour under, Colour over, int a) {
    a = std::clamp(a, 0, 255);
    auto ch = [&](int shift) {
        const int u = int((under >> shift) & 255), o = int((over >> shift) & 255);
        return uint32_t((u * (255 - a) + o * a + 127) / 255) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

Image::Image(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), 0xFF000000u | fill) {}

std::vector<uint8_t> Image::Rgba() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        out[4 * i] = uint8_t(pixels_[i] >> 16);
        out[4 * i + 1] = uint8_t(pixels_[i] >> 8);
        out[4 * i + 2] = uint8_t(pixels_[i]);
        out[4 * i + 3] = 255;
    }
    return out;
}

void Image::Clear(Colour c) { std::fill(pixels_.begin(), pixels_.end(), 0xFF000000u | c); }

void Image::Blend(int x, int y, Colour c, int alpha) {
    uint32_t& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    p = 0xFF000000u | Mix(p & 0xFFFFFF, c, alpha);
}

void Image::FillRect(int x0, int y0, int x1, int y1, Colour c) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t v = 0xFF000000u | c;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = pixels_.data() + std::size_t(y) * std::size_t(width_);
        std::fill(row + x0, row + x1, v);
    }
}

void Image::BlendRect(int x0, int y0, int x1, int y1, Colour c, int alpha) {
    if (alpha >= 255) return FillRect(x0, y0, x1, y1, c);
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, c, alpha);
}

void Image::FrameRect(int x0, int y0, int x1, int y1, Colour c, int t) {
    t = std::max(1, std::min({t, (x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2}));
    FillRect(x0, y0, x1, y0 + t, c);
    FillRect(x0, y1 - t, x1, y1, c);
    FillRect(x0, y0 + t, x0 + t, y1 - t, c);
    FillRect(x1 - t, y0 + t, x1, y1 - t, c);
}

void Image::Line(double x0, double y0, double x1, double y1, Colour c, double width, int alpha) {
    // Clip the segment to the picture with a margin of the line's width (Liang-Barsky).
    const double m = width + 1, lo_x = -m, lo_y = -m, hi_x = width_ + m, hi_y = height_ + m;
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, x0 - lo_x) || !clip(dx, hi_x - x0) || !clip(-dy, y0 - lo_y) || !clip(dy, hi_y - y0)) return;
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
    const double len = std::max(std::fabs(bx - ax), std::fabs(by - ay));
    const int steps = std::max(1, int(std::ceil(len)));
    const bool mostly_x = std::fabs(bx - ax) >= std::fabs(by - ay);
    const int w = std::max(1, int(std::lround(width)));
    const int half = (w - 1) / 2;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int px = int(std::floor(ax + t * (bx - ax))), py = int(std::floor(ay + t * (by - ay)));
        for (int k = -half; k < w - half; ++k) {
            const int x = mostly_x ? px : px + k, y = mostly_x ? py + k : py;
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            if (alpha >= 255) Set(x, y, c);
            else Blend(x, y, c, alpha);
        }
    }
}

void Image::Disc(double cx, double cy, double r, Colour c) {
    const int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(width_ - 1, int(std::ceil(cx + r)));
    const int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(height_ - 1, int(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) Set(x, y, c);
        }
}

void Image::Ring(double cx, double cy, double r, double thickness, Colour c) {
    const double inner = std::max(0.0, r - thickness);
    const int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(width_ - 1, int(std::ceil(cx + r)));
    const int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(height_ - 1, int(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = dx * dx + dy * dy;
            if (d <= r * r && d >= inner * inner) Set(x, y, c);
        }
}

void Image::Diamond(double cx, double cy, double r, Colour c) {
    const int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(width_ - 1, int(std::ceil(cx + r)));
    const int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(height_ - 1, int(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (std::fabs(x + 0.5 - cx) + std::fabs(y + 0.5 - cy) <= r) Set(x, y, c);
}

namespace {
// 3 × 5 glyphs, a row a nibble (bit 2 the left pixel).
const uint8_t* Glyph(char ch) {
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    static const uint8_t kMinus[5] = {0, 0, 7, 0, 0};
    static const uint8_t kColon[5] = {0, 2, 0, 2, 0};
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    if (ch == '-') return kMinus;
    if (ch == ':') return kColon;
    return nullptr;
}
}  // namespace

int Image::TextWidth(const char* text, int size) {
    int n = 0;
    for (const char* p = text; *p; ++p) ++n;
    return n > 0 ? (4 * n - 1) * size : 0;
}

void Image::Text(int x, int y, const char* text, Colour c, int size) {
    for (const char* p = text; *p; ++p, x += 4 * size) {
        const uint8_t* g = Glyph(*p);
        if (!g) continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g[row] & (4 >> col)) FillRect(x + col * size, y + row * size, x + (col + 1) * size, y + (row + 1) * size, c);
    }
}

}  // namespace vm::plan
