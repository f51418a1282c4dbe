/*
 * Turns the level's object texture records into polygons on the atlas, then answers questions
 * about them. LayOutTextures makes the list of areas, with the entry at index n - 1 holding
 * texture n; PickTexture searches that list for a point. NeutralTexture lays the textures out
 * itself, counts how often room rectangles use each one, and weighs those counts among the
 * candidates that IsPlainSquareTexture accepts after looking at their texels.
 */
#include "texture_pages.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "texture_strip.h"

namespace vm::textures {

namespace {

int TextureCount(const TrLevel& level) {
    return std::min<int>(int(level.num_object_textures & 0xFFFF), kMaxObjectTextures);
}

// The corner edge of each used vertex along one axis: the smallest pixel's near border, the
// largest pixel's far border when it covers itself, any other vertex by its own sub byte.
void AxisCorners(const uint8_t* pixel, const uint8_t* sub, int n, int* out, int& first, int& count) {
    int lo = 0, hi = 0;
    for (int v = 1; v < n; ++v) {
        if (pixel[v] < pixel[lo]) lo = v;
        // Among vertices on the same largest pixel the one with the greatest sub byte counts,
        // since it decides whether that pixel is covered.
        if (pixel[v] > pixel[hi] || (pixel[v] == pixel[hi] && sub[v] > sub[hi])) hi = v;
    }
    first = pixel[lo];
    // Pixels 0 and 63 with sub bytes 1 and 255 give first = 0 and count = 64, so the corners lie
    // at 0 and 64; with a far sub byte of 0 they lie at 0 and 63.
    count = PixelRun(pixel[lo], sub[lo], pixel[hi], sub[hi]);
    for (int v = 0; v < n; ++v) {
        // The smallest pixel is tested first, so when all vertices share one pixel every corner
        // falls on its near border.
        if (pixel[v] == pixel[lo]) out[v] = first;
        else if (pixel[v] == pixel[hi]) out[v] = first + count;
        else out[v] = pixel[v] + (sub[v] >= 0x80 ? 1 : 0);
    }
}

}  // namespace

int TextureArea::DoubleArea() const {
    long long sum = 0;
    for (int i = 0; i < corner_count; ++i) {
        const auto& a = corners[std::size_t(i)];
        const auto& b = corners[std::size_t((i + 1) % corner_count)];
        // Shoelace sum: its sign depends on the winding, which the absolute value removes. A 64 ×
        // 64 square gives 8192, twice its 4096 pixels.
        sum += (long long)a[0] * b[1] - (long long)b[0] * a[1];
    }
    return int(std::llabs(sum));
}

bool TextureArea::Contains(int px, int py) const {
    if (px < x || py < y || px >= x + width || py >= y + height) return false;
    // Crossing count at the pixel's middle, in doubled units to stay on integers.
    const long long mx = 2LL * px + 1, my = 2LL * py + 1;
    bool inside = false;
    for (int i = 0, j = corner_count - 1; i < corner_count; j = i++) {
        const long long xi = 2LL * corners[std::size_t(i)][0], yi = 2LL * corners[std::size_t(i)][1];
        const long long xj = 2LL * corners[std::size_t(j)][0], yj = 2LL * corners[std::size_t(j)][1];
        // Only an edge with one end on each side of the middle's height can cross it, which also
        // skips horizontal edges and a zero yj - yi. Doubled corners are even and my is odd, so a
        // middle is never level with a corner.
        if ((yi > my) == (yj > my)) continue;
        // x of the edge at height my, compared without dividing: (mx - xi) * (yj - yi) < (xj - xi) * (my - yi).
        const long long lhs = (mx - xi) * (yj - yi), rhs = (xj - xi) * (my - yi);
        // Multiplying by yj - yi turns the comparison round when that is negative, hence the two
        // cases.
        if (yj > yi ? lhs < rhs : lhs > rhs) inside = !inside;
    }
    return inside;
}

std::vector<TextureArea> LayOutTextures(const TrLevel& level) {
    const int count = TextureCount(level);
    std::vector<TextureArea> areas(std::size_t(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        const ObjectTexture t = ReadObjectTexture(level, n - 1);
        TextureArea& a = areas[std::size_t(n - 1)];
        a.number = n;
        a.page = t.page;
        a.triangle = t.triangle();
        a.corner_count = a.triangle ? 3 : 4;
        int xs[4] = {}, ys[4] = {};
        AxisCorners(t.x, t.x_sub, a.corner_count, xs, a.x, a.width);
        AxisCorners(t.y, t.y_sub, a.corner_count, ys, a.y, a.height);
        // AxisCorners works within one page; the page offset goes on both the bounding box and the
        // corners, because Contains tests the two together. Page 2 starts at row 512.
        a.y += a.page * 256;
        for (int v = 0; v < a.corner_count; ++v) a.corners[std::size_t(v)] = {xs[v], ys[v] + a.page * 256};
    }
    return areas;
}

int PickTexture(const std::vector<TextureArea>& areas, int px, int py) {
    int best = 0, best_area = std::numeric_limits<int>::max();
    for (const TextureArea& a : areas) {
        if (!a.Contains(px, py)) continue;
        const int area = a.DoubleArea();
        // The strict comparison keeps the earlier, lower-numbered texture when areas are equal.
        if (area < best_area) best = a.number, best_area = area;
    }
    return best;
}

bool IsPlainSquareTexture(const TrLevel& level, const TextureArea& area) {
    if (area.triangle || area.width != area.height || area.width <= 0) return false;
    if (ReadObjectTexture(level, area.number - 1).attribute != 0) return false;
    const bool pages16 = level.kind == kKindTr2 || level.kind == kKindTr3;
    const HeapBlock& pages = pages16 ? level.textile16 : level.textile8;
    const std::size_t page_bytes = pages16 ? kTextileBytes16 : kTextileBytes8;
    // Whole pages that the level both declares and holds; the bounds test below relies on this
    // before any texel is read.
    const int atlas_rows = int(std::min<std::size_t>(level.num_textiles, pages.size() / page_bytes) * 256);
    if (area.x + area.width > 256 || area.y + area.height > atlas_rows) return false;  // off the pages
    const uint8_t* p = pages.data();
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::size_t i = std::size_t(y) * 256 + std::size_t(x);
            // A 16-bit texel is stored low byte first, so its top bit is bit 7 of the second byte.
            if (pages16 ? (p[2 * i + 1] & 0x80) == 0 : p[i] == 0) return false;
        }
    return true;
}

int NeutralTexture(const TrLevel& level) {
    const std::vector<TextureArea> areas = LayOutTextures(level);
    if (areas.empty()) return 0;
    std::vector<int> uses(areas.size(), 0);
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        const TrRoom& room = level.rooms[std::size_t(r)];
        const int n = std::min<int>(room.num_rectangles, kMaxRoomRectangles);
        for (int i = 0; i < n; ++i) {
            // The top bit marks a two-sided face in the later games.
            const std::size_t k = room.rectangles[std::size_t(i)].texture & 0x7FFF;
            // Room faces number textures from 0, so k indexes uses directly, while areas carry
            // number k + 1. Numbers beyond the table are ignored.
            if (k < uses.size()) ++uses[k];
        }
    }
    int best = 0, best_uses = 0, best_side = 0, largest = 0, largest_side = 0;
    for (const TextureArea& a : areas) {
        if (a.width < 16 || !IsPlainSquareTexture(level, a)) continue;
        const int u = uses[std::size_t(a.number - 1)];
        // Used textures compete by count, then width: of two used 12 times, one 64 wide beats one
        // 32 wide. Unused ones are left to the largest-size fallback, and full ties keep the
        // earlier one.
        if (u > best_uses || (u == best_uses && u > 0 && a.width > best_side))
            best = a.number, best_uses = u, best_side = a.width;
        if (a.width > largest_side) largest = a.number, largest_side = a.width;
    }
    if (best > 0) return best;
    return largest > 0 ? largest : 1;
}

}  // namespace vm::textures
