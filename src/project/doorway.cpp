#include "doorway.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "shapes.h"
#include "text.h"
#include "translate.h"

namespace vm {
namespace {

struct Cell {
    int column;
    int row;
};

// Outward step of a wall side in (column, row).
Cell Outward(int side) {
    // Rows grow towards side 1 and columns towards side 4, so subtracting this step from a wall
    // sector leads into the room.
    switch (side) {
        case 1: return {0, 1};
        case 2: return {0, -1};
        case 3: return {-1, 0};
        default: return {1, 0};
    }
}
int Opposite(int side) { return side == 1 ? 2 : side == 2 ? 1 : side == 3 ? 4 : 3; }

CommandResult Refused(const std::string& utf8) {
    CommandResult r;
    r.message = Utf8ToCp1250(utf8);
    return r;
}

// Counts with their noun in the plural form the number takes.
std::string Sectors(int n) {
    return Fill(PolishPlural(n, Tr("doorway", "%1 sektor"), Tr("doorway", "%1 sektory"), Tr("doorway", "%1 sektorów")),
                {std::to_string(n)});
}
std::string Blocks(int n) {
    return Fill(PolishPlural(n, Tr("doorway", "%1 blok"), Tr("doorway", "%1 bloki"), Tr("doorway", "%1 bloków")),
                {std::to_string(n)});
}

// The anchor of a wall view over `cells` (in order along the wall): the lowest column of a front
// or back view, the lowest row of a left view, the highest row of a right view.
Cell Anchor(int side, const std::vector<Cell>& cells) {
    // A right view is stored from its far end. Rows 3, 4 and 5 on side 4 give row 5, and
    // ViewCovers gets back to row 5 - 3 + 1 = 3. The cells must not be empty.
    return side == 4 ? cells.back() : cells.front();
}

// Index of the view of `room` showing `other` anchored at `at` on `side`, or -1.
int SameView(const EditorRoom& room, int other, int side, Cell at) {
    const int n = std::clamp(int(room.num_portal_views), 0, kMaxPortalViews);
    for (int i = 0; i < n; ++i) {
        const PortalView& v = room.portal_views[i];
        // The width is not compared, so making the doorway again with another width finds the old
        // view, and put_view rewrites it instead of adding a second one.
        if (v.side == side && v.room == other && v.column == at.column && v.row == at.row) return i;
    }
    return -1;
}

// Opens a wall sector between bottom and top (blocks above the room's bottom) and links it to
// `other` at the side.
void OpenDoorSector(EditorRoom& room, Cell c, int other, int bottom, int top) {
    const int k = SectorOffset(room.num_z_sectors, c.column, c.row);
    TrSector& t = room.tr_sectors[k];
    EditorSector& e = room.sectors[k];
    t.floor = int8_t(bottom);
    t.ceiling = int8_t(top);
    // The shapes and the floor-data index change together: an index left from a slanted shape
    // would no longer match the flat sector.
    e.floor_shape = 0;
    e.ceiling_shape = 0;
    t.floor_data_index = SlopeIndexFor(0, 0);
    t.room_below = kNoRoom;
    // Links are 0-based while `other` is 1-based, so room 5 is stored as 4.
    t.room_above = uint8_t(other - 1);
    e.portal_mark = 2;
}

}  // namespace

int WallSideOf(const EditorRoom& room, int column, int row) {
    const int nz = room.num_z_sectors, nx = room.num_x_sectors;
    // A room under 3 sectors either way has only corners and edges without an inner part. With 5
    // columns and 4 rows, column 3 row 4 is side 1, while column 5 row 4 is a corner and gives 0.
    if (nz < 3 || nx < 3 || column < 1 || column > nx || row < 1 || row > nz) return 0;
    const bool inner_column = column > 1 && column < nx;
    const bool inner_row = row > 1 && row < nz;
    if (inner_column && row == nz) return 1;
    if (inner_column && row == 1) return 2;
    if (inner_row && column == 1) return 3;
    if (inner_row && column == nx) return 4;
    return 0;
}

bool ViewCovers(const PortalView& v, int other, int side, int column, int row) {
    if (v.room != other || (side != 0 && v.side != side)) return false;
    // Widened to 64 bits so that adding an extreme stored width to a position cannot overflow.
    const int64_t w = v.width, len = v.length, c = column, r = row;
    switch (v.side) {
        case 1:
        case 2: return r == v.row && c >= v.column && c <= v.column + w - 1;
        case 3: return c == v.column && r >= v.row && r <= v.row + w - 1;
        case 4: return c == v.column && r >= v.row - w + 1 && r <= v.row;
        case 5:
        case 6: return c >= v.column && c <= v.column + w - 1 && r >= v.row - len + 1 && r <= v.row;
        default: return false;
    }
}

CommandResult MakeDoorway(EditorProject& p, const DoorwayRequest& request) {
    if (!HasCurrentRoom(p)) return Refused(Tr("doorway", "Brak pomieszczenia: przejście łączy aktualne pomieszczenie z sąsiednim."));
    const int a_number = p.current_room;
    EditorRoom& a = p.current();
    if (request.picked_name < 1 || request.picked_name > a.sector_count() || request.picked_name > kMaxSectors)
        return Refused(
            Tr("doorway", "Najpierw wskaż sektor w ścianie aktualnego pomieszczenia, od którego zaczyna się przejście."));
    const ColumnRow first = SectorColumnRow(a.num_z_sectors, request.picked_name);
    const int side = WallSideOf(a, first.column, first.row);
    const std::string at =
        Fill(Tr("doorway", "kolumna %1, rząd %2"), {std::to_string(first.column), std::to_string(first.row)});
    if (side == 0)
        return Refused(Fill(Tr("doorway", "Sektor (%1) nie leży w ścianie pomieszczenia: przejście zaczyna się w "
                                          "sektorze ściany, poza narożnikami."),
                            {at}));

    // The run along the wall, towards higher columns (front, back) or rows (left, right).
    const int width = std::max(request.width, 1);
    const bool along_columns = side <= 2;
    std::vector<Cell> cells;
    for (int i = 0; i < width; ++i) {
        const Cell c = along_columns ? Cell{first.column + i, first.row} : Cell{first.column, first.row + i};
        if (WallSideOf(a, c.column, c.row) != side) {
            if (i == 1)
                return Refused(Fill(Tr("doorway", "Przejście na %1 nie mieści się w ścianie: od sektora (%2) do "
                                                  "narożnika jest tylko 1 sektor. Zmniejsz „Szer.”."),
                                    {Sectors(width), at}));
            return Refused(Fill(Tr("doorway", "Przejście na %1 nie mieści się w ścianie: od sektora (%2) do "
                                              "narożnika są tylko %3. Zmniejsz „Szer.”."),
                                {Sectors(width), at, Sectors(i)}));
        }
        cells.push_back(c);
    }

    // The room across the wall: its own wall on the other side of the opening, each door cell of
    // ours inside it, and some height in common.
    const Cell out = Outward(side);
    const int other_side = Opposite(side);
    std::vector<int> found;
    std::string near_miss;
    for (int b_number = 1; b_number <= p.room_count; ++b_number) {
        if (b_number == a_number) continue;
        const EditorRoom& b = p.room(b_number);
        int touching = 0;
        for (const Cell& c : cells) {
            const int64_t wx = int64_t(a.pos_x) + c.column - 1 - out.column;
            const int64_t wz = int64_t(a.pos_z) + c.row - 1 - out.row;
            const int64_t bc = wx - b.pos_x + 1, br = wz - b.pos_z + 1;
            if (bc >= 1 && bc <= b.num_x_sectors && br >= 1 && br <= b.num_z_sectors &&
                WallSideOf(b, int(bc), int(br)) == other_side)
                ++touching;
        }
        if (touching == 0) continue;
        const std::string name = std::to_string(b_number);
        if (touching < width) {
            if (near_miss.empty())
                near_miss = Fill(Tr("doorway", "Pomieszczenie %1 styka się z tą ścianą tylko w części przejścia (%2 z "
                                               "%3): przesuń przejście albo zmniejsz „Szer.”."),
                                 {name, std::to_string(touching), std::to_string(width)});
            continue;
        }
        const int bottom = std::max<int>(a.pos_y, b.pos_y);
        const int top = std::min<int>(a.pos_y + a.height, b.pos_y + b.height);
        if (top <= bottom) {
            if (near_miss.empty())
                near_miss = Fill(Tr("doorway", "Pomieszczenie %1 styka się z tą ścianą, ale leży wyżej lub niżej: "
                                               "pomieszczenia nie mają wspólnej wysokości."),
                                 {name});
            continue;
        }
        found.push_back(b_number);
    }
    if (found.empty()) {
        if (!near_miss.empty()) return Refused(near_miss);
        return Refused(Fill(Tr("doorway", "Żadne pomieszczenie nie styka się z tą ścianą w sektorze (%1): ściany "
                                          "obu pomieszczeń muszą zachodzić na siebie o dwa sektory, jak je ustawiają "
                                          "polecenia „Przesuń …” menu Pomieszczenia."),
                            {at}));
    }
    int b_number = found.front();
    if (found.size() > 1) {
        if (std::find(found.begin(), found.end(), request.preferred_room) == found.end()) {
            // "3, 4 i 5": the numbers before the last one, then the last one.
            std::string list;
            for (std::size_t i = 0; i + 1 < found.size(); ++i) list += (i == 0 ? "" : ", ") + std::to_string(found[i]);
            list = Fill(Tr("doorway", "%1 i %2"), {list, std::to_string(found.back())});
            return Refused(
                Fill(Tr("doorway", "Z tą ścianą stykają się pomieszczenia %1: wybierz jedno w polu „Sąsiednie”."), {list}));
        }
        b_number = request.preferred_room;
    }
    EditorRoom& b = p.room(b_number);

    std::vector<Cell> b_cells;
    for (const Cell& c : cells)
        b_cells.push_back({int(int64_t(a.pos_x) + c.column - out.column - b.pos_x),
                           int(int64_t(a.pos_z) + c.row - out.row - b.pos_z)});
    const Cell a_anchor = Anchor(side, cells), b_anchor = Anchor(other_side, b_cells);
    const int a_view = SameView(a, b_number, side, a_anchor);
    const int b_view = SameView(b, a_number, other_side, b_anchor);
    for (auto [room, view, number] : {std::tuple{&a, a_view, a_number}, std::tuple{&b, b_view, b_number}}) {
        if (view < 0 && room->num_portal_views >= kMaxPortalViews)
            return Refused(Fill(Tr("doorway", "Pomieszczenie %1 ma już %2 widoków portali: usuń jeden, zanim dodasz "
                                              "przejście."),
                                {std::to_string(number), std::to_string(kMaxPortalViews)}));
    }

    const int bottom = std::max<int>(a.pos_y, b.pos_y);
    const int top = std::min<int>(a.pos_y + a.height, b.pos_y + b.height);
    for (const Cell& c : cells) OpenDoorSector(a, c, b_number, bottom - a.pos_y, top - a.pos_y);
    for (const Cell& c : b_cells) OpenDoorSector(b, c, a_number, bottom - b.pos_y, top - b.pos_y);

    CommandResult r;
    auto put_view = [&](EditorRoom& room, int view, int view_side, Cell anchor, int shows) {
        const int i = view >= 0 ? view : std::max(int(room.num_portal_views), 0);
        if (view < 0) room.num_portal_views = i + 1;
        PortalView& v = room.portal_views[i];
        v = PortalView{};
        v.side = uint8_t(view_side);
        v.room = uint16_t(shows);
        v.width = width;
        v.length = top - bottom;
        v.row = anchor.row;
        v.column = anchor.column;
        return i;
    };
    const int a_index = put_view(a, a_view, side, a_anchor, b_number);
    put_view(b, b_view, other_side, b_anchor, a_number);
    if (a_view < 0) r.portal_list.append.push_back("Door #" + std::to_string(a_index + 1));
    r.portal_list.select = a_index;
    r.redraw = true;
    r.notice = Utf8ToCp1250(Fill(Tr("doorway", "Przejście do pomieszczenia %1: %2 na %3 wysokości, łącza i widoki "
                                               "portali po obu stronach."),
                                 {std::to_string(b_number), Sectors(width), Blocks(top - bottom)}));
    return r;
}

}  // namespace vm
