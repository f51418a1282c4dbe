#include "compile/floor_boxes.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "compile/build_error.h"
#include "compile/room_compiler.h"
#include "level/floor_data.h"
#include "level/light_records.h"
#include "project/binio.h"

namespace vm {
namespace {

constexpr uint16_t kPortalEntry = 0x0001;  // function 1 (portal)

class FloorDataWriter {
public:
    explicit FloorDataWriter(TrLevel& level) : level_(level) {}
    void Append(uint16_t w) {
        if (level_.num_floor_data >= uint32_t(kMaxFloorData))
            throw BuildError("The floor data needs more than " + std::to_string(kMaxFloorData) +
                             " words, the most a level can hold");
        level_.floor_data[level_.num_floor_data++] = w;
    }

private:
    TrLevel& level_;
};

}  // namespace

std::vector<uint16_t> ReadFloorTable(const std::string& program_dir) {
    const std::string path = (std::filesystem::path(program_dir) / kFloorTableFile).string();
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    const std::size_t words = bytes.size() / 2;
    if (words > std::size_t(kMaxFloorData))
        throw FileError(path, "holds " + std::to_string(words) + " floor-data words, more than the " +
                                  std::to_string(kMaxFloorData) + " a level can hold");
    std::vector<uint16_t> table(words);
    for (std::size_t i = 0; i < words; ++i) table[i] = LoadU16(&bytes[2 * i]);
    return table;
}

void BuildFloorData(TrLevel& level, const EditorProject& project, const std::string& program_dir) {
    BuildFloorData(level, project, ReadFloorTable(program_dir));
}

void BuildFloorData(TrLevel& level, const EditorProject& project, const std::vector<uint16_t>& fixed_table) {
    if (fixed_table.size() > std::size_t(kMaxFloorData))
        throw BuildError("The fixed floor-data table holds " + std::to_string(fixed_table.size()) +
                         " words, more than the " + std::to_string(kMaxFloorData) + " a level can hold");
    std::copy(fixed_table.begin(), fixed_table.end(), level.floor_data.begin());
    level.num_floor_data = uint32_t(fixed_table.size());
    const uint32_t fixed = level.num_floor_data;
    FloorDataWriter out(level);

    const int rooms = std::min<int>(level.num_rooms, project.room_count);
    for (int r = 1; r <= rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r - 1)];
        const EditorRoom& src = project.room(r);
        const int sectors = std::min(int(room.num_z_sectors) * int(room.num_x_sectors), kMaxSectors);
        for (int k = 0; k < sectors; ++k) {
            if (src.sectors[k].portal_mark != 2) continue;
            TrSector& t = room.sectors[std::size_t(k)];
            const uint16_t target = t.room_above;
            t.room_above = kNoRoom;
            const uint32_t old = t.floor_data_index;
            t.floor_data_index = uint16_t(level.num_floor_data);
            std::vector<uint16_t> entries;
            if (old != 0) {
                // The sector's list in the fixed table, its entries with their end marks cleared.
                const std::span<const uint16_t> table(level.floor_data.data(), fixed);
                const FloorList list = WalkFloorList(table, old);
                if (!list.readable)
                    throw BuildError(SectorLabel(project, r, k) + ": its floor data at word " + std::to_string(old) +
                                     (list.unread()->status == FloorEntryStatus::kUnknownFunction
                                          ? " holds floor-data function " + std::to_string(list.unread()->function) +
                                                " at word " + std::to_string(list.unread()->at) + ", which no game reads"
                                          : " does not end inside the " + std::to_string(fixed) +
                                                " words of the fixed floor-data table"));
                AppendFloorEntries(table, list, entries);
            }
            entries.push_back(kPortalEntry);
            entries.push_back(target);
            // The portal goes after the slopes, before a kill or trigger the table's list may hold.
            for (uint16_t w : InReadOrder(entries)) out.Append(w);
        }
    }
    out.Append(0);
    level.floor_data[0] = uint16_t(level.num_floor_data);
}

TrBox8 NarrowBox(const TrBox20& a) {
    return {uint8_t(a.z_min / 1024), uint8_t((int64_t(a.z_max) + 1) / 1024), uint8_t(a.x_min / 1024),
            uint8_t((int64_t(a.x_max) + 1) / 1024), a.true_floor, a.overlap_index};
}

int BoxLimit(int kind) { return kind == kKindTr3 ? 0x7FF : kMaxBoxes; }

void NormalizeLevelTables(TrLevel& level) {
    const bool tr3 = level.kind == kKindTr3;
    const int rooms = std::min<int>(level.num_rooms, kMaxLevelRooms);
    for (int r = 0; r < rooms; ++r) {
        TrRoom& room = level.rooms[std::size_t(r)];
        const int n = std::min<int>(room.num_vertices, kMaxRoomVertices);
        for (int i = 0; i < n; ++i) {
            const TrVertex8& v = room.vertices8[std::size_t(i)];
            TrVertex12& w = room.vertices12[std::size_t(i)];
            w.x = v.x;
            w.y = v.y;
            w.z = v.z;
            w.lighting = v.lighting;
            // A colour vertex gets the grey of its light; lights above 31 (never set by the
            // editor) give black. Tomb Raider 2 repeats the light in every room, lit or not.
            const int v5 = std::clamp(31 - int(uint8_t(uint16_t(v.lighting) >> 8)), 0, 31);
            w.lighting2 = SecondLightWord(level.kind, v.lighting, uint16_t(v5 * 1024 + v5 * 32 + v5));
            if (tr3) w.attributes = (room.flags & 0x80) ? 0x2000 : (room.flags & 0x01) ? 0x2010 : 0x0010;
            else w.attributes = 0;
        }
        room.ambient2 = tr3 ? 0 : int16_t(-1);
        room.light_mode = 3;
    }
    const uint32_t entities = std::min<uint32_t>(level.num_entities, kMaxEntities);
    for (uint32_t i = 0; i < entities; ++i) level.entities24[i] = WidenEntity(level.entities22[i]);
    const uint32_t boxes = std::min<uint32_t>(level.num_boxes, kMaxBoxes);
    for (uint32_t i = 0; i < boxes; ++i) level.boxes8[i] = NarrowBox(level.boxes20[i]);
}

}  // namespace vm
