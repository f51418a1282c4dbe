#include "plan/plan_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vm::plan {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kLightSymbol = Rgb(255, 240, 150);
constexpr Colour kCameraSymbol = Rgb(80, 220, 80);
constexpr Colour kStaticSymbol = Rgb(150, 140, 120);
constexpr Colour kPlanSky = Rgb(150, 210, 255);
constexpr Colour kPlanWind = Rgb(235, 235, 235);
constexpr Colour kSoundSymbol = Rgb(60, 120, 255);
constexpr double kPi = 3.14159265358979323846;

struct Pixels {
    const PlanCamera& cam;
    int X(double x) const { return int(std::lround(cam.ScreenX(x))); }
    int Y(double z) const { return int(std::lround(cam.ScreenY(z))); }
};

// The box the sector carries in the overlay's boxes, -1 for none.
int CellBox(const PlanLayers& layers, const PlanRoom& room, int k) {
    if (!layers.boxes) return -1;
    const std::size_t r = std::size_t(room.number - 1);
    if (r >= layers.boxes->cells.size() || std::size_t(k) >= layers.boxes->cells[r].size()) return -1;
    return layers.boxes->cells[r][std::size_t(k)];
}

// The overlay's colour of sector k: its box's, or its box's zone's; false where it shows none.
bool OverlayColour(const PlanLayers& layers, const PlanRoom& room, int k, Colour& colour) {
    const int b = CellBox(layers, room, k);
    if (b < 0) return false;
    if (layers.overlay == Overlay::kBoxes) {
        colour = BoxColour(b);
        return true;
    }
    if (layers.overlay == Overlay::kZones && layers.zone_array >= 0 && layers.zone_array < kZoneArrays) {
        const std::vector<uint16_t>& zones = layers.boxes->zones[std::size_t(layers.zone_array)];
        if (std::size_t(b) >= zones.size()) return false;
        colour = ZoneColour(zones[std::size_t(b)]);
        return true;
    }
    return false;
}

Colour CellColour(const PlanModel& m, const PlanLayers& layers, const PlanRoom& room, int k) {
    const PlanCell& c = room.cells[std::size_t(k)];
    if (c.wall) return kPlanWall;
    Colour col = FloorColour(c.floor, m.low, m.high);
    if (room.water) col = Mix(col, Rgb(30, 90, 255), 110);
    if (room.swamp) col = Mix(col, Rgb(110, 120, 40), 120);
    Colour over;
    if (OverlayColour(layers, room, k, over)) col = Mix(col, over, layers.overlay == Overlay::kBoxes ? 190 : 215);
    return col;
}

void DrawRoom(const PlanModel& m, const PlanCamera& cam, const PlanLayers& layers, const PlanRoom& room, Image& img) {
    const Pixels px{cam};
    const double x0 = double(room.x0), z0 = double(room.z0);
    const int rx0 = px.X(x0), rx1 = px.X(x0 + room.nx), ry0 = px.Y(z0 + room.nz), ry1 = px.Y(z0);
    if (rx1 <= 0 || ry1 <= 0 || rx0 >= img.width() || ry0 >= img.height()) return;
    const bool grid = cam.scale >= 6;
    const bool overlay = layers.overlay != Overlay::kNone && layers.boxes;
    if (grid) img.FillRect(rx0, ry0, rx1, ry1, Rgb(40, 40, 44));
    const int gap = grid ? 1 : 0;
    // Columns' and rows' pixel edges, once per room.
    std::vector<int> xs(std::size_t(room.nx) + 1), ys(std::size_t(room.nz) + 1);
    for (int c = 0; c <= room.nx; ++c) xs[std::size_t(c)] = px.X(x0 + c);
    for (int r = 0; r <= room.nz; ++r) ys[std::size_t(r)] = px.Y(z0 + r);
    for (int c = 0; c < room.nx; ++c) {
        const int cx0 = xs[std::size_t(c)], cx1 = xs[std::size_t(c) + 1];
        if (cx1 <= 0 || cx0 >= img.width()) continue;
        for (int r = 0; r < room.nz; ++r) {
            const int cy0 = ys[std::size_t(r) + 1], cy1 = ys[std::size_t(r)];
            if (cy1 <= 0 || cy0 >= img.height()) continue;
            const int k = c * room.nz + r;
            img.FillRect(cx0, cy0, cx1 - gap, cy1 - gap, CellColour(m, layers, room, k));
        }
    }
    // Box edges inside the room: where a sector's neighbour carries another box.
    if (overlay && cam.scale >= 3) {
        const Colour edge = Rgb(10, 10, 10);
        for (int c = 0; c < room.nx; ++c)
            for (int r = 0; r < room.nz; ++r) {
                const int k = c * room.nz + r, b = CellBox(layers, room, k);
                if (b < 0) continue;
                if (c + 1 < room.nx && CellBox(layers, room, k + room.nz) != b && CellBox(layers, room, k + room.nz) >= 0)
                    img.FillRect(xs[std::size_t(c) + 1] - 1, ys[std::size_t(r) + 1], xs[std::size_t(c) + 1] + 1, ys[std::size_t(r)], edge);
                if (r + 1 < room.nz && CellBox(layers, room, k + 1) != b && CellBox(layers, room, k + 1) >= 0)
                    img.FillRect(xs[std::size_t(c)], ys[std::size_t(r) + 1] - 1, xs[std::size_t(c) + 1], ys[std::size_t(r) + 1] + 1, edge);
                // A door's box: crossed in red.
                if (b < int(layers.boxes->boxes.size()) && layers.boxes->boxes[std::size_t(b)].blockable) {
                    const double a = xs[std::size_t(c)] + 1, bx = xs[std::size_t(c) + 1] - 2;
                    const double t = ys[std::size_t(r) + 1] + 1, bt = ys[std::size_t(r)] - 2;
                    img.Line(a, t, bx, bt, kPlanBlockable, cam.scale >= 16 ? 2 : 1);
                    img.Line(a, bt, bx, t, kPlanBlockable, cam.scale >= 16 ? 2 : 1);
                }
            }
    }
    // Links and triggers: frames inside their sectors.
    if (cam.scale >= 4) {
        const int t = cam.scale >= 20 ? 2 : 1;
        for (int c = 0; c < room.nx; ++c)
            for (int r = 0; r < room.nz; ++r) {
                const PlanCell& cell = room.cells[std::size_t(c * room.nz + r)];
                if (!cell.links && !cell.trigger) continue;
                const int a = xs[std::size_t(c)], b = xs[std::size_t(c) + 1] - gap, top = ys[std::size_t(r) + 1],
                          bottom = ys[std::size_t(r)] - gap;
                if (cell.links & kLinkSide) img.FrameRect(a, top, b, bottom, kPlanSideLink, t);
                if (cell.links & kLinkBelow) img.FrameRect(a + t, top + t, b - t, bottom - t, kPlanBelowLink, t);
                if (cell.links & kLinkAbove) img.FrameRect(a + 2 * t, top + 2 * t, b - 2 * t, bottom - 2 * t, kPlanAboveLink, t);
                if (cell.trigger) {
                    const int ix = (b - a) / 4, iy = (bottom - top) / 4;
                    img.FrameRect(a + ix, top + iy, b - ix, bottom - iy, kPlanTrigger, t);
                }
            }
    }
    const bool current = room.number == m.current_room;
    // A room under the sky: a sky-blue frame inside its outline; a windy one a pale one inside that.
    if (room.sky) img.FrameRect(rx0 + 2, ry0 + 2, rx1 - 2, ry1 - 2, kPlanSky, 1);
    if (room.wind) img.FrameRect(rx0 + 4, ry0 + 4, rx1 - 4, ry1 - 4, kPlanWind, 1);
    img.FrameRect(rx0, ry0, rx1, ry1, current ? kPlanCurrent : room.number == layers.hover_room ? kPlanHover : kPlanOutline,
                  current ? 2 : 1);
    // The room's number in its middle, where it fits.
    const std::string label = std::to_string(room.number);
    const int size = cam.scale >= 28 ? 3 : cam.scale >= 14 ? 2 : 1;
    const int tw = Image::TextWidth(label.c_str(), size), th = 5 * size;
    if (rx1 - rx0 >= tw + 6 && ry1 - ry0 >= th + 6) {
        const int tx = (rx0 + rx1 - tw) / 2, ty = (ry0 + ry1 - th) / 2;
        img.Text(tx + 1, ty + 1, label.c_str(), kBlack, size);
        img.Text(tx, ty, label.c_str(), current ? kPlanCurrent : kWhite, size);
    }
}

// The middle of a box, in pixels.
void BoxMiddle(const PlanCamera& cam, const PlanBox& b, double& x, double& y) {
    x = cam.ScreenX((double(b.x0) + double(b.x1)) / 2);
    y = cam.ScreenY((double(b.z0) + double(b.z1)) / 2);
}

void DrawLinks(const PlanCamera& cam, const PlanBoxes& boxes, Image& img) {
    if (cam.scale < 3) return;
    for (const auto& [a, b] : boxes.links) {
        double ax, ay, bx, by;
        BoxMiddle(cam, boxes.boxes[std::size_t(a)], ax, ay);
        BoxMiddle(cam, boxes.boxes[std::size_t(b)], bx, by);
        img.Line(ax, ay, bx, by, kWhite, 1, 120);
    }
}

void FrameBox(const PlanCamera& cam, const PlanBox& b, Colour c, Image& img) {
    const Pixels px{cam};
    img.FrameRect(px.X(double(b.x0)), px.Y(double(b.z1)), px.X(double(b.x1)), px.Y(double(b.z0)), c, cam.scale >= 10 ? 2 : 1);
}

bool SectorMiddle(const PlanModel& m, const PlanCamera& cam, const GridSector& g, double& x, double& y) {
    if (g.room < 0 || g.room >= int(m.rooms.size())) return false;
    const PlanRoom& r = m.rooms[std::size_t(g.room)];
    x = cam.ScreenX(double(r.x0) + g.column + 0.5);
    y = cam.ScreenY(double(r.z0) + g.row + 0.5);
    return true;
}

void DrawReach(const PlanModel& m, const PlanCamera& cam, const PlanLayers& layers, Image& img) {
    const double w = std::clamp(cam.scale / 6, 2.0, 5.0), mark = std::clamp(cam.scale * 0.35, 4.0, 14.0);
    if (layers.reach && layers.boxes) {
        const PlanReach& q = *layers.reach;
        const std::vector<PlanBox>& boxes = layers.boxes->boxes;
        const int n = int(boxes.size());
        auto valid = [&](int b) { return b >= 0 && b < n; };
        for (int b : q.result.path)
            if (valid(b)) FrameBox(cam, boxes[std::size_t(b)], kPlanPath, img);
        if (!q.result.reachable && valid(q.result.break_to)) FrameBox(cam, boxes[std::size_t(q.result.break_to)], kPlanBreak, img);
        // The way from the start through each box's middle to the goal.
        double sx, sy, gx, gy;
        const bool has_start = SectorMiddle(m, cam, q.from, sx, sy), has_goal = SectorMiddle(m, cam, q.to, gx, gy);
        double lx = sx, ly = sy;
        bool first = has_start;
        for (std::size_t i = 0; i < q.result.path.size(); ++i) {
            const int b = q.result.path[i];
            if (!valid(b)) continue;
            double bx, by;
            BoxMiddle(cam, boxes[std::size_t(b)], bx, by);
            if (i == 0 && has_start) {  // the start lies in the first box
                lx = sx, ly = sy;
                first = false;
                continue;
            }
            if (!first) img.Line(lx, ly, bx, by, kPlanPath, w);
            lx = bx, ly = by;
            first = false;
        }
        if (q.result.reachable && has_goal && !first) img.Line(lx, ly, gx, gy, kPlanPath, w);
        if (!q.result.reachable && valid(q.result.break_to) && !first) {
            double bx, by;
            BoxMiddle(cam, boxes[std::size_t(q.result.break_to)], bx, by);
            img.Line(lx, ly, bx, by, kPlanBreak, w);
            img.Ring(bx, by, mark, 3, kPlanBreak);
        }
        if (has_start) {
            img.Ring(sx, sy, mark, 3, kBlack);
            img.Ring(sx, sy, mark - 1, 2, kPlanPath);
        }
        if (has_goal) {
            const Colour c = q.result.reachable ? kPlanPath : kPlanBreak;
            img.Line(gx - mark, gy - mark, gx + mark, gy + mark, kBlack, w + 2);
            img.Line(gx - mark, gy + mark, gx + mark, gy - mark, kBlack, w + 2);
            img.Line(gx - mark, gy - mark, gx + mark, gy + mark, c, w);
            img.Line(gx - mark, gy + mark, gx + mark, gy - mark, c, w);
        }
    } else if (layers.reach_start.room >= 0) {
        double sx, sy;
        if (SectorMiddle(m, cam, layers.reach_start, sx, sy)) {
            img.Ring(sx, sy, mark, 3, kBlack);
            img.Ring(sx, sy, mark - 1, 2, kPlanPath);
        }
    }
}

void DrawSymbols(const PlanModel& m, const PlanCamera& cam, const PlanLayers& layers, Image& img) {
    const double r = std::clamp(cam.scale * 0.28, 2.5, 10.0);
    for (const PlanSymbol& s : m.symbols) {
        if (!SymbolShown(m, s)) continue;  // its room's alternate stands in its place
        const double x = cam.ScreenX(s.x), y = cam.ScreenY(s.z);
        if (x < -20 || y < -20 || x > img.width() + 20 || y > img.height() + 20) continue;
        switch (s.kind) {
            case SymbolKind::Item: {
                img.Disc(x, y, r + 1, kBlack);
                img.Disc(x, y, r, CategoryColour(s.category));
                // The facing: angle 0 looks along +z, a quarter turn along +x.
                const double a = double(uint16_t(s.angle)) / 65536 * 2 * kPi;
                img.Line(x, y, x + std::sin(a) * r * 1.7, y - std::cos(a) * r * 1.7, kWhite, r >= 6 ? 2 : 1);
                break;
            }
            case SymbolKind::Light:
                img.Diamond(x, y, r + 1, kBlack);
                img.Diamond(x, y, r, kLightSymbol);
                break;
            case SymbolKind::Camera:
                img.Diamond(x, y, r + 1, kBlack);
                img.Diamond(x, y, r, kCameraSymbol);
                break;
            case SymbolKind::Static: {
                // A static mesh: a stone-coloured square.
                const int h = int(std::lround(r));
                const int cx = int(std::lround(x)), cy = int(std::lround(y));
                img.FillRect(cx - h - 1, cy - h - 1, cx + h + 1, cy + h + 1, kBlack);
                img.FillRect(cx - h, cy - h, cx + h, cy + h, kStaticSymbol);
                break;
            }
            case SymbolKind::Sound:
                img.Diamond(x, y, r + 1, kBlack);
                img.Diamond(x, y, r, kSoundSymbol);
                break;
        }
        if (s.object >= 0 && s.object == layers.selected_object) img.Ring(x, y, r + 4, 2, kWhite);
    }
}

}  // namespace

Colour FloorColour(int floor, int low, int high) {
    static const Colour kStops[] = {Rgb(40, 60, 150), Rgb(40, 135, 150), Rgb(70, 165, 75), Rgb(205, 195, 60),
                                    Rgb(225, 125, 55)};
    constexpr int kLast = int(sizeof kStops / sizeof kStops[0]) - 1;
    const double t = high > low ? std::clamp(double(floor - low) / double(high - low), 0.0, 1.0) : 0.5;
    const double at = t * kLast;
    const int i = std::min(int(at), kLast - 1);
    return Mix(kStops[i], kStops[i + 1], int(std::lround((at - i) * 255)));
}

Colour CategoryColour(ObjectCategory c) {
    switch (c) {
        case ObjectCategory::Lara: return Rgb(255, 140, 0);
        case ObjectCategory::Creature: return Rgb(230, 30, 30);
        case ObjectCategory::Pickup: return Rgb(40, 200, 255);
        case ObjectCategory::SwitchDoor: return Rgb(160, 80, 255);
        case ObjectCategory::Trap: return Rgb(150, 75, 20);
        case ObjectCategory::Other: break;
    }
    return Rgb(180, 180, 180);
}

std::vector<OverlayMark> OverlayMarks(const PlanModel& m, const PlanLayers& layers, int room) {
    std::vector<OverlayMark> marks;
    if (room < 1 || room > int(m.rooms.size()) || !layers.boxes) return marks;
    const PlanRoom& r = m.rooms[std::size_t(room - 1)];
    marks.resize(r.cells.size());
    for (int k = 0; k < int(r.cells.size()); ++k) {
        OverlayMark& mark = marks[std::size_t(k)];
        if (r.cells[std::size_t(k)].wall || !OverlayColour(layers, r, k, mark.colour)) continue;
        const PlanBox& box = layers.boxes->boxes[std::size_t(CellBox(layers, r, k))];
        mark.shown = true;
        mark.floor = box.floor;
        mark.blockable = box.blockable;
    }
    return marks;
}

void DrawPlan(const PlanModel& m, const PlanCamera& cam, const PlanLayers& layers, Image& img) {
    if (img.width() != cam.width || img.height() != cam.height) img = Image(cam.width, cam.height);
    img.Clear(kPlanBackground);
    for (int i : m.order) DrawRoom(m, cam, layers, m.rooms[std::size_t(i)], img);
    if (layers.overlay == Overlay::kBoxes && layers.boxes) DrawLinks(cam, *layers.boxes, img);
    DrawSymbols(m, cam, layers, img);
    DrawReach(m, cam, layers, img);
}

}  // namespace vm::plan
