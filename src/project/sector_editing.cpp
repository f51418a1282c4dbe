#include "sector_editing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "doorway.h"
#include "shapes.h"
#include "text.h"
#include "translate.h"

namespace vm {
namespace {

// Measures a slope by its highest corner: shape 9 counts 4 clicks although one edge lies at 0.
int Clicks(int shape) { return ShapeOf(shape).height_clicks; }

// A 1-based sector number that lies inside the room's grid.
bool ValidSector(const EditorRoom& room, int s) { return s >= 1 && s <= room.sector_count() && s <= kMaxSectors; }

int ClampAttribute(int value) { return std::clamp(value, 0, kMaxRooms); }

// Room number as an 8-bit level-format link: number - 1, so 0 gives 255 (none).
uint8_t LinkByte(int room) { return uint8_t(room - 1); }

}  // namespace

ClickSettings StartClickSettings() {
    ClickSettings s;
    s.lay_shapes = false;
    return s;
}

void ChooseShape(ClickSettings& s, int shape) {
    s.selected_shape = std::clamp(shape, 0, 10);
    s.lay_shapes = true;
}

// Storing 0 leaves the side room alone; only a real room number pushes it out.
void SetRoomAboveAttribute(ClickSettings& s, int value) {
    s.room_above = ClampAttribute(value);
    if (s.room_above > 0) s.room_side = 0;
}

void SetRoomSideAttribute(ClickSettings& s, int value) {
    s.room_side = ClampAttribute(value);
    // Zero must not clear the others: PickUpSector stores the upper room first and then sets the
    // side to 0.
    if (s.room_side > 0) {
        s.room_above = 0;
        s.room_below = 0;
    }
}

void SetRoomBelowAttribute(ClickSettings& s, int value) {
    s.room_below = ClampAttribute(value);
    if (s.room_below > 0) s.room_side = 0;
}

// Shift exchanges the offsets 0 and 6, so shape 7 with BackFront stays 7 and becomes 13 with
// Shift. Flat shapes 0..4 have no turned form and ignore both direction and Shift.
int EffectiveShape(int selected_shape, RunDirection direction, bool shift) {
    int o = int(direction);
    if (shift) o = o == 0 ? 6 : 0;
    return selected_shape > 4 ? selected_shape + o : selected_shape;
}

std::string CheckPortalAttributes(const EditorProject& p, const ClickSettings& s) {
    if (!s.lay_portals || s.room_above + s.room_side + s.room_below < 1) return {};
    // Zero passes as "no link". With 3 rooms and room 2 current, 1 and 3 pass while 2 and 4 fail.
    auto bad = [&](int room) { return room != 0 && (room < 0 || room == p.current_room || room > p.room_count); };
    if (bad(s.room_above)) return kInvalidRoomAboveMessage;
    if (bad(s.room_side)) return kInvalidRoomSideMessage;
    if (bad(s.room_below)) return kInvalidRoomBelowMessage;
    return {};
}

// The room_above byte serves both the upper and the side link, and portal_mark tells which: 2
// means side, 1 means upper or none. The lower link has its own byte, written on every call, so a
// lower room of 0 removes it.
void ApplyFloorPortalAttributes(const ClickSettings& s, EditorSector& e, TrSector& t) {
    t.room_below = LinkByte(s.room_below);
    if (s.room_side != 0) {
        t.room_above = LinkByte(s.room_side);
        e.portal_mark = 2;
    } else if (e.portal_mark == 2) {
        // Without a side room only an existing side link is cleared; an upper link laid by a Ctrl
        // click has mark 1 and stays.
        t.room_above = kNoRoom;
        e.portal_mark = 1;
    }
}

// A chosen upper room replaces a side link in the shared byte and resets the mark. With no upper
// room the byte is cleared only under mark 1, so a side link survives a Ctrl click. The lower link
// is not touched.
void ApplyCeilingPortalAttributes(const ClickSettings& s, EditorSector& e, TrSector& t) {
    if (s.room_above != 0) {
        t.room_above = LinkByte(s.room_above);
        e.portal_mark = 1;
    } else if (e.portal_mark == 1) {
        t.room_above = kNoRoom;
    }
}

// Heights are compared in clicks (quarter blocks), which is exact.
bool FloorPlacement(EditorRoom& room, int s, int k, int sel, const ClickSettings& settings) {
    // The caller must have checked s against the grid, since s - 1 indexes both arrays. TrSector
    // holds heights and links, EditorSector the shapes, textures and portal mark.
    TrSector& t = room.tr_sectors[s - 1];
    EditorSector& e = room.sectors[s - 1];
    const int h = room.height;
    if (settings.lay_shapes) {
        // One block is 4 clicks. In a room of height 5, a full block at sel 4 reaches 20 clicks;
        // it fits under a flat ceiling at 5 (depth 0), but not under one at 4, where 20 + 4
        // exceeds 20. Touching is allowed.
        const int top = 4 * sel + Clicks(k);
        const int depth = 4 * (h - t.ceiling) + Clicks(e.ceiling_shape);
        if (4 * h < top + depth) return false;
        t.floor = int8_t(sel);
        // A flat cap above the bottom closes the sector: floor and ceiling both go to the room's
        // height, overriding the floor just stored. A later floor click can open it again, because
        // a flat ceiling at the top takes no depth.
        if (k == 0 && sel != 0) {
            t.floor = int8_t(h);
            t.ceiling = int8_t(h);
            e.ceiling_shape = 0;
        }
        e.floor_shape = uint8_t(k);
        // Must follow the closing step, which may have reset the ceiling shape, as the index
        // depends on both. Floor shape 9 (class 3) under a flat ceiling gives 5.
        t.floor_data_index = SlopeIndexFor(e.floor_shape, e.ceiling_shape);
    }
    if (settings.lay_textures) {
        // Slot 2 takes the floor's own texture and the other four the wall texture. Control value
        // 0 is stored as -1, meaning no texture.
        for (int slot : {0, 1, 3, 4}) e.floor_textures[slot] = settings.floor_wall_texture - 1;
        e.floor_textures[2] = settings.floor_texture - 1;
    }
    if (settings.lay_portals) ApplyFloorPortalAttributes(settings, e, t);
    return true;
}

bool CeilingPlacement(EditorRoom& room, int s, int k, int sel, const ClickSettings& settings) {
    TrSector& t = room.tr_sectors[s - 1];
    EditorSector& e = room.sectors[s - 1];
    const int h = room.height;
    if (settings.lay_shapes) {
        // Measured down from the room's top: sel 1 with a 2-click shape takes 6 clicks, so in a
        // room of height 5 the floor may reach 14 of the 20. The ceiling is then stored as 5 - 1 =
        // 4.
        const int depth = 4 * sel + Clicks(k);
        const int floor_top = 4 * t.floor + Clicks(e.floor_shape);
        if (4 * h < depth + floor_top) return false;
        t.ceiling = int8_t(h - sel);
        e.ceiling_shape = uint8_t(k);
        t.floor_data_index = SlopeIndexFor(e.floor_shape, k);
    }
    if (settings.lay_textures) {
        for (int slot : {0, 1, 3, 4}) e.ceiling_textures[slot] = settings.ceiling_wall_texture - 1;
        e.ceiling_textures[2] = settings.ceiling_texture - 1;
    }
    if (settings.lay_portals) ApplyCeilingPortalAttributes(settings, e, t);
    return true;
}

namespace {

// A height change in clicks as the builder counts it: whole blocks ("+1 blok", "-2 bloki"), else
// clicks ("+5 klików"); the noun takes the plural form of the count without its sign.
std::string HeightChange(int clicks) {
    const std::string sign = clicks > 0 ? "+" : "-";
    if (clicks % 4 == 0) {
        const int blocks = clicks / 4;
        return Fill(PolishPlural(blocks, Tr("sector_editing", "%1 blok"), Tr("sector_editing", "%1 bloki"),
                                 Tr("sector_editing", "%1 bloków")),
                    {sign + std::to_string(std::abs(blocks))});
    }
    return Fill(PolishPlural(clicks, Tr("sector_editing", "%1 klik"), Tr("sector_editing", "%1 kliki"),
                             Tr("sector_editing", "%1 klików")),
                {sign + std::to_string(std::abs(clicks))});
}

std::string Sectors(int n) {
    return Fill(PolishPlural(n, Tr("sector_editing", "%1 sektor"), Tr("sector_editing", "%1 sektory"),
                             Tr("sector_editing", "%1 sektorów")),
                {std::to_string(n)});
}

// The top of the floor and the bottom of the ceiling, in clicks from the room's bottom.
int FloorTop(const TrSector& t, const EditorSector& e) { return 4 * t.floor + ShapeOf(e.floor_shape).height_clicks; }
int CeilingBottom(const TrSector& t, const EditorSector& e) {
    return 4 * t.ceiling - ShapeOf(e.ceiling_shape).height_clicks;
}

std::string CellName(int nz, int s) {
    const ColumnRow cr = SectorColumnRow(nz, s);
    return Fill(Tr("sector_editing", "K%1 R%2"), {std::to_string(cr.column), std::to_string(cr.row)});
}

CommandResult SwapWithNeighbour(EditorProject& p, SceneState& scene, EditBuffers& buffers) {
    const int neighbour = scene.neighbour_room;
    // The neighbour is only drawn (and so only picked) when it is another existing room.
    if (neighbour < 1 || neighbour > p.room_count || neighbour == p.current_room) return {};
    CommandResult r;
    scene.neighbour_room = p.current_room;
    SetCurrentRoom(p, scene, neighbour);
    r.neighbour_spin = scene.neighbour_room;
    r.room_list.select = neighbour - 1;
    r.refresh = RefreshCurrentRoom(p, buffers);
    r.redraw = true;
    return r;
}

}  // namespace

CommandResult SectorClick(EditorProject& p, SceneState& scene, EditBuffers& buffers, const ClickSettings& settings,
                          const PortalViewSettings& views, ClickModifiers mods, int picked_name) {
    if (!mods.left) return {};
    if (mods.alt) return PlacePortalView(p, views.selected_line, picked_name);
    if (picked_name == kPickedNothing) return {};
    if (picked_name == kPickedNeighbour) return SwapWithNeighbour(p, scene, buffers);
    if (!HasCurrentRoom(p)) return {};
    EditorRoom& room = p.current();
    if (!ValidSector(room, picked_name)) return {};
    if (settings.selected_shape < 0 || settings.selected_shape > 10) return {};

    CommandResult r;
    r.message = CheckPortalAttributes(p, settings);
    if (!r.message.empty()) {
        r.notice = PortalAttributeHint(p, r.message);
        return r;
    }

    TakeUndoSnapshot(p, buffers);
    ClampSelectedHeight(p, scene);
    const int k = EffectiveShape(settings.selected_shape, settings.direction, mods.shift);
    const int sel = scene.selected_height;
    const int nz = room.num_z_sectors;
    const int nx = room.num_x_sectors;
    const bool back_front = settings.direction == RunDirection::BackFront;

    int s = picked_name;
    int n = std::clamp(settings.repeat_count, 1, 1000);
    if (back_front) {
        if (s + n - 1 > nz * nx) n = nz * nx - s + 1;
    } else {
        const int column = (s + nz - 1) / nz;
        if (n > nx - column + 1) n = nx - column + 1;
    }
    // A side link only on a wall sector (not a corner): elsewhere no passage can lead through it,
    // so such a sector keeps its links while it takes shape and textures.
    ClickSettings no_links = settings;
    no_links.lay_portals = false;
    int skipped = 0;
    std::vector<SectorBefore> before;
    for (int i = 0, at = s; i < n; ++i, at += back_front ? 1 : nz)
        before.push_back({at, room.tr_sectors[at - 1], room.sectors[at - 1]});
    for (int i = 0; i < n; ++i) {
        const ColumnRow cr = SectorColumnRow(nz, s);
        const bool keep_links = !mods.ctrl && settings.lay_portals && settings.room_side != 0 &&
                                WallSideOf(room, cr.column, cr.row) == 0;
        skipped += keep_links;
        const ClickSettings& used = keep_links ? no_links : settings;
        const bool placed = mods.ctrl ? CeilingPlacement(room, s, k, sel, used) : FloorPlacement(room, s, k, sel, used);
        if (!placed) {
            // The click ends here, without status text. Sectors of the run before this one keep
            // their changes, so the view is redrawn to show them.
            r.message = kInvalidHeightMessage;
            r.redraw = i > 0;
            before.resize(std::size_t(i));
            r.changed_sectors = ChangedSectors(room, before);
            if (i > 0) r.notice = Utf8ToCp1250(ClickChangeText(room, before, true));
            return r;
        }
        s += back_front ? 1 : nz;
    }
    r.redraw = true;
    r.status_text = SectorStatusText(nz, picked_name);
    r.changed_sectors = ChangedSectors(room, before);
    // What the click changed first, then what it did with links.
    std::string links = settings.lay_portals ? LinkLaidNotice(settings, mods.ctrl) : std::string();
    if (skipped > 0)
        links = Utf8ToCp1250(skipped == n ? Tr("sector_editing",
                                               "Łącze z boku nie położone: sektor nie leży w ścianie pomieszczenia "
                                               "(przejście prowadzi tylko przez sektor ściany, poza narożnikami).")
                                          : Fill(Tr("sector_editing", "Łącze z boku położone tylko na sektorach ściany; "
                                                                      "%1 z %2 sektorów leży poza ścianą."),
                                                 {std::to_string(skipped), std::to_string(n)}));
    // The links laid are named after the change; a change of links alone is said by the change.
    r.notice = Utf8ToCp1250(ClickChangeText(room, before, links.empty()));
    if (!links.empty()) r.notice += "; " + links;
    return r;
}

std::string PortalAttributeHint(const EditorProject& p, const std::string& message) {
    // The fields' captions as the page shows them.
    std::string field;
    if (message == kInvalidRoomAboveMessage) field = Tr("sector_editing", "Pom. powyżej");
    else if (message == kInvalidRoomSideMessage) field = Tr("sector_editing", "Pom. z boku");
    else if (message == kInvalidRoomBelowMessage) field = Tr("sector_editing", "Pom. poniżej");
    else return {};
    const std::string rooms = p.room_count <= 1 ? Tr("sector_editing", "nie ma innego pomieszczenia")
                                                : Fill(Tr("sector_editing", "pomieszczenie 1..%1 inne niż aktualne %2"),
                                                       {std::to_string(p.room_count), std::to_string(p.current_room)});
    return Utf8ToCp1250(
        Fill(Tr("sector_editing", "Zmień „%1” (strona Edycja): 0 to brak łącza, albo %2"), {field, rooms}));
}

std::string LinkLaidNotice(const ClickSettings& s, bool ceiling) {
    const std::string above = std::to_string(s.room_above), side = std::to_string(s.room_side),
                      below = std::to_string(s.room_below);
    std::string text;
    if (ceiling) {
        if (s.room_above > 0) text = Fill(Tr("sector_editing", "Położono łącze do pomieszczenia %1 powyżej"), {above});
    } else if (s.room_side > 0 && s.room_below > 0) {
        text = Fill(Tr("sector_editing", "Położono łącze do pomieszczenia %1 z boku i do pomieszczenia %2 poniżej"),
                    {side, below});
    } else if (s.room_side > 0) {
        text = Fill(Tr("sector_editing", "Położono łącze do pomieszczenia %1 z boku"), {side});
    } else if (s.room_below > 0) {
        text = Fill(Tr("sector_editing", "Położono łącze do pomieszczenia %1 poniżej"), {below});
    }
    return Utf8ToCp1250(text);
}

std::vector<int> ChangedSectors(const EditorRoom& room, const std::vector<SectorBefore>& before) {
    std::vector<int> out;
    for (const SectorBefore& b : before) {
        if (!ValidSector(room, b.sector)) continue;
        const TrSector& t = room.tr_sectors[b.sector - 1];
        const EditorSector& e = room.sectors[b.sector - 1];
        if (std::memcmp(&t, &b.tr, sizeof t) != 0 || std::memcmp(&e, &b.editor, sizeof e) != 0) out.push_back(b.sector);
    }
    return out;
}

std::string ClickChangeText(const EditorRoom& room, const std::vector<SectorBefore>& before, bool mention_links) {
    if (before.empty() || room.num_z_sectors < 1) return {};
    const int nz = room.num_z_sectors;
    std::string where = CellName(nz, before.front().sector);
    if (before.size() > 1)
        where = Fill(Tr("sector_editing", "%1–%2 (%3)"),
                     {where, CellName(nz, before.back().sector), Sectors(int(before.size()))});
    // What the first sector shows; the run's others got the same from the same click.
    const SectorBefore& b = before.front();
    if (!ValidSector(room, b.sector)) return where;
    const TrSector& t = room.tr_sectors[b.sector - 1];
    const EditorSector& e = room.sectors[b.sector - 1];
    std::vector<std::string> parts;
    const bool was_wall = b.tr.floor >= b.tr.ceiling, is_wall = t.floor >= t.ceiling;
    if (is_wall && !was_wall) {
        parts.push_back(Tr("sector_editing", "ściana (sektor zamknięty)"));
    } else {
        const int floor = FloorTop(t, e) - FloorTop(b.tr, b.editor);
        const int ceiling = CeilingBottom(t, e) - CeilingBottom(b.tr, b.editor);
        if (floor) parts.push_back(Fill(Tr("sector_editing", "podłoga %1"), {HeightChange(floor)}));
        else if (e.floor_shape != b.editor.floor_shape) parts.push_back(Tr("sector_editing", "podłoga: inny kształt"));
        if (ceiling) parts.push_back(Fill(Tr("sector_editing", "sufit %1"), {HeightChange(ceiling)}));
        else if (e.ceiling_shape != b.editor.ceiling_shape) parts.push_back(Tr("sector_editing", "sufit: inny kształt"));
    }
    if (std::memcmp(e.floor_textures, b.editor.floor_textures, sizeof e.floor_textures) != 0 ||
        std::memcmp(e.ceiling_textures, b.editor.ceiling_textures, sizeof e.ceiling_textures) != 0)
        parts.push_back(Tr("sector_editing", "tekstury"));
    if (mention_links && (t.room_above != b.tr.room_above || t.room_below != b.tr.room_below || e.portal_mark != b.editor.portal_mark))
        parts.push_back(Tr("sector_editing", "łącza"));
    std::string text = where + ": ";
    if (parts.empty()) return text + Tr("sector_editing", "bez zmian");
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
    return text;
}

namespace {

// Unlike the sector attributes, 0 is refused here: a view must lead to another existing room.
std::string CheckViewRoom(const EditorProject& p, int room) {
    if (room < 1 || room == p.current_room || room > p.room_count) return kInvalidPortalViewRoomMessage;
    return {};
}

// Limits the stored count, so line checks against it never let an index reach kMaxPortalViews.
int ViewCount(const EditorRoom& room) { return std::clamp(room.num_portal_views, 0, kMaxPortalViews); }

}  // namespace

// A bad room number gives a message, while a missing current room or a side outside 0..5 ends the
// command silently.
CommandResult AddPortalView(EditorProject& p, const PortalViewSettings& v) {
    CommandResult r;
    r.message = CheckViewRoom(p, v.room);
    if (!r.message.empty() || !HasCurrentRoom(p) || v.side_index < 0 || v.side_index > 5) return r;
    EditorRoom& room = p.current();
    const int n = ViewCount(room) + 1;
    if (n > kMaxPortalViews) {
        r.message = kTooManyPortalViewsMessage;
        return r;
    }
    PortalView& view = room.portal_views[n - 1];
    view.side = uint8_t(v.side_index + 1);
    view.room = uint16_t(v.room);
    view.width = v.width;
    view.length = v.length;
    // A starting anchor, which PlacePortalView can move later.
    view.row = 2;
    view.column = 3;
    room.num_portal_views = n;
    r.portal_list.append.push_back("Door #" + std::to_string(n));
    r.portal_list.select = n - 1;
    r.redraw = true;
    return r;
}

CommandResult ReplacePortalView(EditorProject& p, const PortalViewSettings& v) {
    CommandResult r;
    r.message = CheckViewRoom(p, v.room);
    if (!r.message.empty() || !HasCurrentRoom(p) || v.side_index < 0 || v.side_index > 5) return r;
    EditorRoom& room = p.current();
    if (v.selected_line < 0 || v.selected_line >= ViewCount(room)) return r;
    // Row and column are left out on purpose of the copy below, so the view keeps its anchor.
    PortalView& view = room.portal_views[v.selected_line];
    view.side = uint8_t(v.side_index + 1);
    view.room = uint16_t(v.room);
    view.width = v.width;
    view.length = v.length;
    r.redraw = true;
    return r;
}

CommandResult DeleteLastPortalView(EditorProject& p) {
    CommandResult r;
    if (!HasCurrentRoom(p)) return r;
    EditorRoom& room = p.current();
    const int n = ViewCount(room);
    if (n < 1) return r;
    // Only the count shrinks; the next AddPortalView writes the freed slot. Removing the sole view
    // selects line -1, which means none.
    room.num_portal_views = n - 1;
    r.portal_list.remove_last = true;
    r.portal_list.select = n - 2;
    r.redraw = true;
    return r;
}

std::optional<PortalViewSettings> LoadPortalView(const EditorProject& p, int selected_line) {
    if (!HasCurrentRoom(p)) return std::nullopt;
    const EditorRoom& room = p.current();
    if (selected_line < 0 || selected_line >= ViewCount(room)) return std::nullopt;
    const PortalView& view = room.portal_views[selected_line];
    PortalViewSettings v;
    // Sides are stored from 1 and listed from 0. A stored 0 becomes -1, which AddPortalView and
    // ReplacePortalView refuse.
    v.side_index = int(view.side) - 1;
    v.room = view.room;
    v.width = view.width;
    v.length = view.length;
    v.selected_line = selected_line;
    return v;
}

CommandResult PlacePortalView(EditorProject& p, int selected_line, int picked_name) {
    CommandResult r;
    if (picked_name == kPickedNothing || picked_name == kPickedNeighbour || !HasCurrentRoom(p)) return r;
    EditorRoom& room = p.current();
    if (!ValidSector(room, picked_name)) return r;
    // The click names its sector in the status bar even when no view is selected to place.
    r.status_text = SectorStatusText(room.num_z_sectors, picked_name);
    if (selected_line < 0 || selected_line >= ViewCount(room)) return r;
    // The view keeps a row and column rather than the sector number, so the pick is split using
    // the room's Z size.
    const ColumnRow cr = SectorColumnRow(room.num_z_sectors, picked_name);
    room.portal_views[selected_line].row = cr.row;
    room.portal_views[selected_line].column = cr.column;
    r.redraw = true;
    return r;
}

void ClampSelectedHeight(const EditorProject& p, SceneState& scene) {
    // Without a room there is no height to choose: the first block.
    if (!HasCurrentRoom(p)) scene.selected_height = 0;
    else if (scene.selected_height > p.current().height - 1) scene.selected_height = p.current().height - 1;
    // Catches the down arrow at the bottom and also a room of height 0, for which the line above
    // yields -1.
    if (scene.selected_height < 0) scene.selected_height = 0;
}

// At the top of a room of height 5, moving up leaves the height at 4 and the label at "5"; a
// redraw is requested even then.
CommandResult ChangeSelectedHeight(const EditorProject& p, SceneState& scene, int delta) {
    CommandResult r;
    scene.selected_height += delta;
    ClampSelectedHeight(p, scene);
    r.redraw = true;
    r.height_label = std::to_string(scene.selected_height + 1);
    return r;
}

CommandResult PickUpSector(const EditorProject& p, int picked_name, ClickSettings& settings) {
    CommandResult r;
    if (picked_name == kPickedNothing || picked_name == kPickedNeighbour || !HasCurrentRoom(p)) return r;
    const EditorRoom& room = p.current();
    if (!ValidSector(room, picked_name)) return r;
    r.status_text = SectorStatusText(room.num_z_sectors, picked_name);
    const EditorSector& e = room.sectors[picked_name - 1];
    const TrSector& t = room.tr_sectors[picked_name - 1];
    // The texture controls hold 0..3500; a slot of -1 (no texture) shows 0.
    auto texture = [](int32_t slot) { return int(std::clamp<int64_t>(int64_t(slot) + 1, 0, 3500)); };
    settings.floor_texture = texture(e.floor_textures[2]);
    // Slot 0 stands for all four wall slots, as placement gives them the same texture.
    settings.floor_wall_texture = texture(e.floor_textures[0]);
    settings.ceiling_texture = texture(e.ceiling_textures[2]);
    settings.ceiling_wall_texture = texture(e.ceiling_textures[0]);
    // Reverses LinkByte: 2 becomes room 3, and 255 wraps to 0 for no link.
    const int above = uint8_t(t.room_above + 1);
    const int below = uint8_t(t.room_below + 1);
    if (e.portal_mark == 2) {
        SetRoomAboveAttribute(settings, 0);
        SetRoomSideAttribute(settings, above);
    } else {
        SetRoomAboveAttribute(settings, above);
        SetRoomSideAttribute(settings, 0);
    }
    // Set last, so a lower room above 0 clears a side room stored just before.
    SetRoomBelowAttribute(settings, below);
    return r;
}

}  // namespace vm
