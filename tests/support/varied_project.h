#pragma once
// A project of many rooms of the sizes and floors real levels have, made with the editor's own
// room and doorway commands: rooms of 3 to 14 sectors a side (12 x 12 inside the walls at most)
// in a grid of 16 columns, each joined to the room beside by a doorway one to three sectors wide
// and to the room in front in every other column (as
    // VariedOptions says), their floors flat, raised into platforms of one
// to four clicks, stepped into stairs of one click a step, sloped into ramps and uneven ground,
// with pillars, and
// some rooms under water. The same seed gives the same project.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doorway.h"
#include "project/editing.h"
#include "project/model.h"
#include "project/room_commands.h"
#include "project/shapes.h"

namespace vm::test {

class VariedRandom {
public:
    explicit VariedRandom(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // 0 .. n - 1.
    int Below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return n <= 1 ? 0 : int((state_ >> 33) % uint64_t(n));
    }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

private:
    uint64_t state_;
};

// How large and how varied the rooms are: grid sides (walls included) and floor features a room.
struct VariedOptions {
    int min_side = 3, max_side = 14;
    int min_features = 2, max_features = 6;
    int corridor_one_in = 6;  // one room side in this many is a corridor of 3 (0: none)
    bool doorways = true;
    int front_every = 2;  // a doorway to the room in front in every this many columns
};

struct VariedLayout {
    static constexpr int kColumns = 16;
    int widths[kColumns] = {};  // grid columns (x) of the rooms of each grid column
    int depths[8] = {};         // grid rows (z) of the rooms of each grid row
};

namespace detail {

// Raises sector (column, row) of the room by `clicks` above its block floor: a step shape for
// one to three clicks, a whole block for four.
inline void RaiseSector(EditorRoom& r, int column, int row, int clicks) {
    const int k = SectorOffset(r.num_z_sectors, column, row);
    TrSector& t = r.tr_sectors[k];
    EditorSector& e = r.sectors[k];
    if (t.floor == t.ceiling) return;
    const int block = clicks / 4, rest = clicks % 4;
    if (t.floor + block + (rest ? 1 : 0) >= t.ceiling) return;  // keep room to stand
    t.floor = int8_t(t.floor + block);
    e.floor_shape = uint8_t(rest == 0 ? 0 : 5 - rest);  // shapes 4, 3, 2: one, two, three clicks
}

// A ramp sector: two clicks of slope rising along +z (turned: along +x), from `base` clicks.
inline void SlopeSector(EditorRoom& r, int column, int row, int base, bool along_x) {
    const int k = SectorOffset(r.num_z_sectors, column, row);
    TrSector& t = r.tr_sectors[k];
    if (t.floor == t.ceiling) return;
    if (t.floor + base / 4 + 1 >= t.ceiling) return;
    t.floor = int8_t(t.floor + base / 4);
    const int shape = base % 4 == 0 ? 8 : 7;  // 0 -> 2 clicks, 2 -> 4 clicks along z
    r.sectors[k].floor_shape = uint8_t(along_x ? TurnedShape(shape) : shape);
    t.floor_data_index = SlopeIndexFor(r.sectors[k].floor_shape, r.sectors[k].ceiling_shape);
}

inline void VariedFloor(EditorRoom& r, VariedRandom& rng, const VariedOptions& o) {
    const int nx = r.num_x_sectors, nz = r.num_z_sectors;
    const int ix = nx - 2, iz = nz - 2;  // inside the wall ring: columns and rows 2 .. n - 1
    if (ix < 2 || iz < 2) return;        // a corridor stays flat
    const int features = rng.Between(o.min_features, o.max_features);
    for (int f = 0; f < features; ++f) {
        switch (rng.Below(5)) {
            case 0: {  // a platform
                const int w = rng.Between(1, std::max(1, ix / 2)), d = rng.Between(1, std::max(1, iz / 2));
                const int c = rng.Between(2, nx - 1 - w + 1), row = rng.Between(2, nz - 1 - d + 1);
                const int clicks = rng.Between(1, 4);
                for (int i = c; i < c + w; ++i)
                    for (int j = row; j < row + d; ++j) RaiseSector(r, i, j, clicks);
                break;
            }
            case 1: {  // a stair of one click a step
                const bool along_x = rng.Below(2) == 0;
                const int len = std::min(rng.Between(2, 5), along_x ? ix : iz);
                const int width = std::min(rng.Between(1, 3), along_x ? iz : ix);
                const int c = rng.Between(2, nx - 1 - (along_x ? len : width) + 1);
                const int row = rng.Between(2, nz - 1 - (along_x ? width : len) + 1);
                for (int s = 0; s < len; ++s)
                    for (int w = 0; w < width; ++w)
                        RaiseSector(r, along_x ? c + s : c + w, along_x ? row + w : row + s, s + 1);
                break;
            }
            case 2: {  // a ramp of two clicks a sector
                const bool along_x = rng.Below(2) == 0;
                const int len = std::min(rng.Between(2, 4), along_x ? ix : iz);
                const int width = std::min(rng.Between(1, 4), along_x ? iz : ix);
                const int c = rng.Between(2, nx - 1 - (along_x ? len : width) + 1);
                const int row = rng.Between(2, nz - 1 - (along_x ? width : len) + 1);
                for (int s = 0; s < len; ++s)
                    for (int w = 0; w < width; ++w)
                        SlopeSector(r, along_x ? c + s : c + w, along_x ? row + w : row + s, 2 * s, along_x);
                break;
            }
            case 3: {  // uneven ground: a patch of scattered slopes
                const int w = rng.Between(2, std::max(2, ix * 2 / 3)), d = rng.Between(2, std::max(2, iz * 2 / 3));
                const int c = rng.Between(2, std::max(2, nx - 1 - w + 1)), row = rng.Between(2, std::max(2, nz - 1 - d + 1));
                static constexpr uint8_t kShapes[] = {5, 8, 11, 14, 6, 7, 12, 13};
                for (int i = c; i < std::min(c + w, nx); ++i)
                    for (int j = row; j < std::min(row + d, nz); ++j) {
                        const int k = SectorOffset(nz, i, j);
                        TrSector& t = r.tr_sectors[k];
                        if (t.floor == t.ceiling || t.floor + 1 >= t.ceiling || rng.Below(2) != 0) continue;
                        EditorSector& e = r.sectors[k];
                        e.floor_shape = kShapes[rng.Below(rng.Below(3) == 0 ? 8 : 4)];
                        t.floor_data_index = SlopeIndexFor(e.floor_shape, e.ceiling_shape);
                    }
                break;
            }
            default: {  // pillars
                for (int n = rng.Between(1, 2); n > 0; --n) {
                    const int c = rng.Between(3, std::max(3, nx - 2)), row = rng.Between(3, std::max(3, nz - 2));
                    if (c >= nx || row >= nz) continue;
                    TrSector& t = r.tr_sectors[SectorOffset(nz, c, row)];
                    t.floor = t.ceiling;
                    r.sectors[SectorOffset(nz, c, row)].floor_shape = 0;
                }
            }
        }
    }
}

}  // namespace detail

// Fills `p` with `rooms` rooms (1..128) as described above. Returns false when a command refused
// (the message in `why`).
inline bool MakeVariedProject(EditorProject& p, int rooms, uint32_t seed = 1, std::string* why = nullptr,
                              const VariedOptions& o = {}) {
    VariedRandom rng(seed);
    VariedLayout layout;
    // Mostly rooms, some corridors three sectors wide.
    auto side = [&] {
        return o.corridor_one_in > 0 && rng.Below(o.corridor_one_in) == 0 ? 3
                                                                           : rng.Between(std::max(o.min_side, 4), o.max_side);
    };
    for (int& w : layout.widths) w = side();
    for (int& d : layout.depths) d = side();
    auto buffers = NewEditBuffers();
    SceneState scene;
    const int grid_rows = (rooms + VariedLayout::kColumns - 1) / VariedLayout::kColumns;
    std::vector<int> x0(std::size_t(VariedLayout::kColumns), 0), z0(std::size_t(grid_rows), 0);
    for (int c = 1; c < VariedLayout::kColumns; ++c) x0[std::size_t(c)] = x0[std::size_t(c - 1)] + layout.widths[c - 1] - 2;
    for (int g = 1; g < grid_rows; ++g) z0[std::size_t(g)] = z0[std::size_t(g - 1)] + layout.depths[(g - 1) % 8] - 2;
    for (int n = 1; n <= rooms; ++n) {
        const int c = (n - 1) % VariedLayout::kColumns, g = (n - 1) / VariedLayout::kColumns;
        RoomDialogValues v;
        v.num_x = layout.widths[c];
        v.num_z = layout.depths[g % 8];
        v.name = "Room " + std::to_string(n);
        v.pos_x = 2 + x0[std::size_t(c)];
        v.pos_z = 2 + z0[std::size_t(g)];
        v.pos_y = 20;
        v.height = rng.Between(3, 6);
        v.water = rng.Below(10) == 0;
        const CommandResult added = AddRoom(p, scene, *buffers, v);
        if (!added.message.empty()) {
            if (why) *why = added.message;
            return false;
        }
        detail::VariedFloor(p.room(n), rng, o);
    }
    // Doorways: to the room beside (+x) always, to the room in front (+z) in every other column.
    for (int n = 1; n <= rooms && o.doorways; ++n) {
        const int c = (n - 1) % VariedLayout::kColumns;
        const EditorRoom& r = p.room(n);
        auto open = [&](bool beside) {
            const int inner = (beside ? r.num_z_sectors : r.num_x_sectors) - 2;
            const int width = std::min(rng.Between(1, 3), inner);
            const int first = rng.Between(2, 2 + inner - width);
            const int column = beside ? r.num_x_sectors : first, row = beside ? first : r.num_z_sectors;
            p.current_room = uint8_t(n);
            DoorwayRequest q;
            q.picked_name = SectorIndex(r.num_z_sectors, column, row);
            q.width = width;
            q.preferred_room = beside ? n + 1 : n + VariedLayout::kColumns;
            const CommandResult made = MakeDoorway(p, q);
            if (!made.message.empty()) {
                if (why) *why = "room " + std::to_string(n) + ": " + made.message;
                return false;
            }
            return true;
        };
        if (c + 1 < VariedLayout::kColumns && n + 1 <= rooms && !open(true)) return false;
        if (c % o.front_every == 0 && n + VariedLayout::kColumns <= rooms && !open(false)) return false;
    }
    p.current_room = 1;
    return true;
}

}  // namespace vm::test
