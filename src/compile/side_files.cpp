#include "compile/side_files.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "level/floor_data.h"
#include "level/light_records.h"
#include "project/model.h"
#include "level/records.h"
#include "objects/items_file.h"
#include "objects/triggers.h"
#include "project/binio.h"

namespace vm {
namespace {

constexpr std::string_view kMeshesMagic = "Vorlund MSH file";

// Whether the data starts with the short string `magic` (length byte, then the letters).
bool HasMagic(const std::vector<uint8_t>& data, std::string_view magic) {
    if (data.size() < 1 + magic.size() || data[0] != magic.size()) return false;
    return std::memcmp(data.data() + 1, magic.data(), magic.size()) == 0;
}

std::string TooMany(const std::string& what, uint64_t count, uint64_t capacity) {
    return what + ": " + std::to_string(count) + " entries, the table holds at most " + std::to_string(capacity);
}

// Reads a count and refuses it when it exceeds the capacity.
template <class Count>
uint32_t CheckedCount(ByteReader& r, Count count, uint64_t capacity, const std::string& what) {
    if (count > capacity) r.fail(TooMany(what, count, capacity));
    return uint32_t(count);
}

// Copies n raw records of the table's record size from the reader, or only skips them.
template <std::size_t N>
void ReadRaw(ByteReader& r, TrBytes<N>* dst, uint32_t n, bool apply) {
    const uint8_t* src = r.take(std::size_t(n) * N);
    if (apply && n > 0) std::memcpy(dst, src, std::size_t(n) * N);
}

// Reads one record in the file's form (wide or narrow) and, when applying, keeps both of the
// level's forms in step.
inline TrEntity22 Narrow(const TrEntity24& e) { return NarrowEntity(e); }
inline TrEntity24 Widen(const TrEntity22& e) { return WidenEntity(e); }
inline TrVertex8 Narrow(const TrVertex12& v) { return NarrowVertex(v); }
inline TrVertex12 Widen(const TrVertex8& v) { return WidenVertex(v); }

template <class WideRecord, class NarrowRecord>
void ReadBothForms(ByteReader& r, bool wide, bool apply, WideRecord& wide_slot, NarrowRecord& narrow_slot) {
    if (wide) {
        const WideRecord w = records::Read<WideRecord>(r);
        if (apply) {
            wide_slot = w;
            narrow_slot = Narrow(w);
        }
    } else {
        const NarrowRecord n = records::Read<NarrowRecord>(r);
        if (apply) {
            narrow_slot = n;
            wide_slot = Widen(n);
        }
    }
}

// Floor-data functions the build makes itself from the rooms: portals and slopes (with the
// triangles of Tomb Raider 3). The file's own are from rooms that may have changed since.
bool CompiledFunction(int fn) {
    return fn == kFloorPortal || fn == kFloorSlope || fn == kCeilingSlope ||
           (fn >= kFloorFirstTriangle && fn <= kFloorLastTriangle);
}

// The file's list at an offset, read once per offset: the entries that may go on top of a compiled
// list (all but portals and slopes, the compiled ones win), or, when the list cannot be read, the
// entry that could not be.
struct FileList {
    std::vector<FloorEntry> entries;
    std::optional<FloorEntry> unread;
};
const FileList& ListAt(std::span<const uint16_t> words, uint16_t offset, std::map<uint16_t, FileList>& cache) {
    auto [it, fresh] = cache.try_emplace(offset);
    if (!fresh) return it->second;
    if (const FloorList measured = MeasureFloorList(words, offset); const FloorEntry* e = measured.unread()) {
        it->second.unread = *e;
        return it->second;
    }
    const FloorList list = WalkFloorList(words, offset);
    for (const FloorEntry& e : list.entries)
        if (!CompiledFunction(e.function)) it->second.entries.push_back(e);
    return it->second;
}

// Why a list of the file is left out: its entry that cannot be read, and the words it may take.
std::string UnreadText(const FloorEntry& e) {
    if (e.status == FloorEntryStatus::kUnknownFunction)
        return "floor-data function " + std::to_string(e.function) + " at word " + std::to_string(e.at) +
               " is not one the games read (" + std::to_string(e.size) + " words from there are not known)";
    return "it runs past the file's " + std::to_string(e.at + e.size) + " floor-data words without an end";
}

// A sector's list as the build leaves it: the entries of its compiled list and what the file's
// links put on top of them, in link order; the attach puts them in the order the games read them.
struct SectorAttach {
    LevelSectorPlace at{};
    std::vector<uint16_t> compiled;  // its compiled list's entries, end bits cleared
    std::vector<uint16_t> marks;     // one-word entries (kill, climb, ...) it holds so far
    std::vector<uint16_t> added;     // the file's entries, end bits cleared
    std::size_t last_head = 0;       // where the last of them starts in `added`
};

// Adds the file's entries to the sector's list, leaving out one-word marks it already holds.
void AddEntries(std::span<const uint16_t> words, const FileList& list, SectorAttach& a) {
    for (const FloorEntry& e : list.entries) {
        const uint16_t head = uint16_t(words[e.at] & ~kFloorEndBit);
        if (e.size == 1) {
            if (std::find(a.marks.begin(), a.marks.end(), head) != a.marks.end()) continue;
            a.marks.push_back(head);
        }
        a.last_head = a.added.size();
        a.added.push_back(head);
        a.added.insert(a.added.end(), words.begin() + e.at + 1, words.begin() + e.end());
    }
}

// The count of room blocks a side file gives, refused when the level has fewer rooms.
uint16_t RoomBlockCount(ByteReader& r, const TrLevel& lv) {
    const uint16_t blocks = r.u16();
    if (blocks > lv.num_rooms)
        r.fail(std::to_string(blocks) + " room blocks, the level has " + std::to_string(lv.num_rooms) + " rooms");
    return blocks;
}

// One walk over the items file. With apply false it only reads and checks, touching nothing;
// the build calls it once that way and, when the whole file fits, once more to apply it.
void WalkItems(const std::vector<uint8_t>& bytes, ByteReader& r, TrLevel& lv, bool apply, std::vector<std::string>* notes) {
    const KindLayout& k = LayoutOfKind(lv.kind);
    const bool wide = k.entity_size == 24;
    const int version = ItemsFileVersion(bytes);
    if (version < 1 || version > kItemsFileNewestVersion)
        r.fail("an items file of version " + std::to_string(version) + ", this program reads versions 1 to " +
               std::to_string(kItemsFileNewestVersion));
    r.skip(ItemsFileHeaderBytes(version));

    const uint32_t items = CheckedCount(r, r.u32(), kMaxEntities, "items");
    for (uint32_t i = 0; i < items; ++i) {
        ReadBothForms(r, wide, apply, lv.entities24[i], lv.entities22[i]);
    }
    if (apply) lv.num_entities = items;

    // The file's floor-data words: what its links point at goes on top of the sectors' compiled
    // lists below.
    const uint16_t words = r.u16();
    std::vector<uint16_t> file_words(words);
    for (uint16_t& w : file_words) w = r.u16();

    const uint32_t cameras = CheckedCount(r, r.u32(), kMaxCameras, "cameras");
    ReadRaw(r, lv.cameras.data(), cameras, apply);
    if (apply) lv.num_cameras = cameras;

    const uint16_t blocks = RoomBlockCount(r, lv);
    std::vector<uint16_t> block_lights(blocks);
    for (int b = 0; b < blocks; ++b) {
        TrRoom& room = lv.rooms[b];
        const std::string where = "room block " + std::to_string(b + 1) + ", ";
        const uint16_t sprites = uint16_t(CheckedCount(r, r.u16(), kMaxRoomSprites, where + "sprites"));
        for (int i = 0; i < sprites; ++i) {
            const TrSprite s = records::Read<TrSprite>(r);
            if (apply) room.sprites[i] = s;
        }
        const uint16_t lights = uint16_t(CheckedCount(r, r.u16(), kMaxRoomLights, where + "lights"));
        block_lights[std::size_t(b)] = lights;
        if (LightRecordOf(lv.kind).size == 24) ReadRaw(r, room.lights24.data(), lights, apply);
        else ReadRaw(r, room.lights18.data(), lights, apply);
        const uint16_t statics = uint16_t(CheckedCount(r, r.u16(), kMaxRoomStatics, where + "static meshes"));
        if (k.static_size == 20) ReadRaw(r, room.room_statics20.data(), statics, apply);
        else ReadRaw(r, room.room_statics18.data(), statics, apply);
        const int16_t alternate = r.i16();
        const uint8_t flags_low = r.u8();
        const uint8_t flags_high = r.u8();
        if (apply) {
            room.num_sprites = sprites;
            room.num_lights = lights;
            room.own_room_lights = 0;
            room.num_room_statics = statics;
            room.alternate_room = alternate;
            // The block's flags, but water, sky, wind and swamp as the project's room has them
            // ticked: the room dialog is where they are edited and shown.
            room.flags = uint16_t(((flags_low | (flags_high << 8)) & ~kProjectRoomFlagBits) |
                                  (room.flags & kProjectRoomFlagBits));
        }
    }
    // Version 2 carries the level's sound sources, which replace the base level's; their rooms
    // only place them in the editor.
    if (version >= 2) {
        const uint16_t sounds = uint16_t(CheckedCount(r, r.u16(), kMaxSoundSources, "sound sources"));
        for (int i = 0; i < sounds; ++i) {
            const int16_t room = r.i16();
            if (room < 0 || room >= int(lv.num_rooms))
                r.fail("sound source " + std::to_string(i + 1) + " lies in room " + std::to_string(room + 1) +
                       ", the level has rooms 1 to " + std::to_string(lv.num_rooms));
            const uint8_t* record = r.take(16);
            if (apply) std::memcpy(lv.sound_sources[std::size_t(i)].data(), record, 16);
        }
        if (apply) lv.num_sound_sources = sounds;
    }
    // Version 3 names the lights kept to their own rooms.
    if (version >= 3) {
        const uint16_t own = r.u16();
        for (int i = 0; i < own; ++i) {
            const uint16_t b = r.u16(), l = r.u16();
            const std::string at = "light kept to its room " + std::to_string(i + 1) + " (room block " +
                                   std::to_string(b) + ", light " + std::to_string(l) + ")";
            if (b < 1 || b > blocks) r.fail(at + ": the file has room blocks 1 to " + std::to_string(blocks));
            if (l < 1 || l > block_lights[std::size_t(b - 1)])
                r.fail(at + ": the block has " + std::to_string(block_lights[std::size_t(b - 1)]) + " lights");
            if (apply) lv.rooms[std::size_t(b - 1)].own_room_lights |= uint16_t(1u << (l - 1));
        }
    }

    // Every link's list is gathered onto its sector first: a sector several links reach gets one
    // list holding all of theirs, so what the attaches need is counted as it will be written.
    std::vector<SectorAttach> attaches;
    std::map<uint16_t, FileList> lists;
    const uint32_t fd_end = std::min<uint32_t>(lv.num_floor_data, kMaxFloorData);
    const std::span<const uint16_t> fd(lv.floor_data.data(), fd_end);
    for (int link = 1; r.remaining() > 0; ++link) {
        const uint16_t room_number = r.u16();
        const uint16_t sector = r.u16();
        const uint16_t offset = r.u16();
        auto where = [&] {
            return "sector link " + std::to_string(link) + " (room " + std::to_string(room_number) + ", sector " +
                   std::to_string(sector) + ", offset " + std::to_string(offset) + ")";
        };
        if (room_number < 1 || room_number > lv.num_rooms)
            r.fail(where() + ": the level has rooms 1 to " + std::to_string(lv.num_rooms));
        TrRoom& room = lv.rooms[room_number - 1];
        const int sectors = room.num_x_sectors * room.num_z_sectors;
        if (sector < 1 || sector > sectors || sector > kMaxRoomSectors)
            r.fail(where() + ": the room has sectors 1 to " + std::to_string(sectors));
        // An offset past the file's own words would point the sector behind the end of the table.
        if (offset >= words)
            r.fail(where() + ": the file has " + std::to_string(words) + " floor-data words");
        const FileList& list = ListAt(file_words, offset, lists);
        if (list.unread) {
            if (!apply && notes) notes->push_back(where() + ": its floor data was left out: " + UnreadText(*list.unread));
            continue;
        }
        if (list.entries.empty()) continue;
        const int column = (sector - 1) / room.num_z_sectors + 1, row = (sector - 1) % room.num_z_sectors + 1;
        // A trigger over a floor portal works where Lara stands: the lowest room below.
        const LevelSectorPlace at = LowestSectorBelow(lv, {room_number, column, row});
        const TrSector* target = FindLevelSector(lv, at.room, at.column, at.row);
        if (!target) continue;
        auto it = std::find_if(attaches.begin(), attaches.end(), [&](const SectorAttach& a) {
            return a.at.room == at.room && a.at.column == at.column && a.at.row == at.row;
        });
        if (it == attaches.end()) {
            SectorAttach a;
            a.at = at;
            if (target->floor_data_index != 0 && target->floor_data_index < fd_end) {
                const FloorList compiled = WalkFloorList(fd, target->floor_data_index);
                if (!compiled.readable)
                    r.fail(where() + ": the floor data of room " + std::to_string(at.room) + " (" + std::to_string(at.column) +
                           ", " + std::to_string(at.row) + ") at word " + std::to_string(compiled.start) +
                           " cannot be read to its end, so no trigger can follow it");
                AppendFloorEntries(fd, compiled, a.compiled);
                for (const FloorEntry& e : compiled.entries)
                    if (e.size == 1) a.marks.push_back(uint16_t(fd[e.at] & ~kFloorEndBit));
            }
            it = attaches.insert(attaches.end(), std::move(a));
        }
        AddEntries(file_words, list, *it);
    }
    std::erase_if(attaches, [](const SectorAttach& a) { return a.added.empty(); });

    // Each sector's new list goes at the table's end: its compiled entries and the file's.
    std::size_t needed = 0;
    for (const SectorAttach& a : attaches) needed += a.compiled.size() + a.added.size();
    if (fd_end + needed > std::size_t(kMaxFloorData))
        r.fail("the triggers and other floor data of its sector links do not fit the floor-data table's " +
               std::to_string(kMaxFloorData) + " words: the lists of its " + std::to_string(attaches.size()) +
               (attaches.size() == 1 ? " sector" : " sectors") + " need " + std::to_string(needed) +
               " words, the table holds " + std::to_string(fd_end) + " and has room for " +
               std::to_string(std::size_t(kMaxFloorData) - fd_end));
    if (!apply) return;
    for (SectorAttach& a : attaches) {
        a.added[a.last_head] |= kFloorEndBit;
        // The attach copies the compiled entries itself, adds the file's and orders them as the
        // games read them (a file's kill after its climb goes first).
        const AttachResult done = AttachTriggerList(lv, a.at.room, a.at.column, a.at.row, a.added);
        if (done != AttachResult::kDone)
            r.fail("the floor data of room " + std::to_string(a.at.room) + " (" + std::to_string(a.at.column) + ", " +
                   std::to_string(a.at.row) + ") could not take the file's triggers");
    }
}

// One walk over the meshes file, after its magic and kind; apply as in WalkItems.
void WalkMeshes(ByteReader& r, TrLevel& lv, bool apply) {
    const KindLayout& k = LayoutOfKind(lv.kind);
    const bool wide = k.vertex_size == 12;
    r.skip(1 + kMeshesMagic.size() + 4);

    const uint16_t blocks = RoomBlockCount(r, lv);
    std::vector<uint16_t> block_lights(blocks);
    for (int b = 0; b < blocks; ++b) {
        TrRoom& room = lv.rooms[b];
        const std::string where = "room block " + std::to_string(b + 1) + ", ";
        const uint16_t vertices = uint16_t(CheckedCount(r, r.u16(), kMaxRoomVertices, where + "vertices"));
        for (int i = 0; i < vertices; ++i) {
            ReadBothForms(r, wide, apply, room.vertices12[i], room.vertices8[i]);
        }
        const uint16_t rectangles = uint16_t(CheckedCount(r, r.u16(), kMaxRoomRectangles, where + "rectangles"));
        for (int i = 0; i < rectangles; ++i) {
            const TrRectangle q = records::Read<TrRectangle>(r);
            if (apply) room.rectangles[i] = q;
        }
        const uint16_t triangles = uint16_t(CheckedCount(r, r.u16(), kMaxRoomTriangles, where + "triangles"));
        for (int i = 0; i < triangles; ++i) {
            const TrTriangle t = records::Read<TrTriangle>(r);
            if (apply) room.triangles[i] = t;
        }
        if (apply) {
            room.num_vertices = vertices;
            room.num_rectangles = rectangles;
            room.num_triangles = triangles;
        }
    }

    if (r.remaining() == 0) return;
    const uint32_t entries = CheckedCount(r, r.u32(), kMaxBoxes, "zones");
    // Zones number boxes: they fit only the boxes they were made for.
    if (entries != lv.num_boxes)
        r.fail("its zones are for " + std::to_string(entries) + " boxes, the built level has " +
               std::to_string(lv.num_boxes) + ": they were made for other boxes");
    const std::vector<int> arrays = k.kind >= kKindTr2
        ? std::vector<int>{kGroundZone1, kGroundZone2, kGroundZone3, kGroundZone4, kFlyZone}
        : std::vector<int>{kGroundZone1, kGroundZone2, kFlyZone};
    for (int a : arrays)
        for (uint32_t i = 0; i < entries; ++i) {
            const uint16_t z = r.u16();
            if (apply) lv.zones[a][i] = z;
        }
    if (apply) lv.num_zone_boxes = lv.num_boxes;
}

}  // namespace

int ApplyItemsFile(const std::vector<uint8_t>& bytes, const std::string& path, TrLevel& level,
                   std::vector<std::string>* notes) {
    if (ItemsFileVersion(bytes) == 0) return kItemsWrongMagic;
    if (level.kind < kKindTr1 || level.kind > kKindTr3) throw FileError(path, "no base level is loaded");
    {
        ByteReader check(bytes, path);
        WalkItems(bytes, check, level, false, notes);
    }
    ByteReader r(bytes, path);
    WalkItems(bytes, r, level, true, nullptr);
    return kItemsDone;
}

int ApplyMeshesFile(const std::vector<uint8_t>& bytes, const std::string& path, TrLevel& level) {
    if (!HasMagic(bytes, kMeshesMagic)) return kMeshesWrongMagic;
    ByteReader r(bytes, path);
    r.skip(1 + kMeshesMagic.size());
    uint32_t kind = r.u32();
    // Tomb Raider 1 and Unfinished Business share every layout the file uses.
    if (kind == kKindTr1 && level.kind == kKindTub) kind = kKindTub;
    else if (kind == kKindTub && level.kind == kKindTr1) kind = kKindTr1;
    if (level.kind < kKindTr1 || kind != uint32_t(level.kind)) return kMeshesWrongKind;
    {
        ByteReader check(bytes, path);
        WalkMeshes(check, level, false);
    }
    ByteReader apply(bytes, path);
    WalkMeshes(apply, level, true);
    return kMeshesDone;
}

int LoadItemsFile(const std::string& path, TrLevel& level, std::vector<std::string>* notes) {
    // Only a missing file is a result; any other failure to look at it is an error.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return kItemsNotFound;
    return ApplyItemsFile(ReadWholeFile(path), path, level, notes);
}

int LoadMeshesFile(const std::string& path, TrLevel& level) {
    return ApplyMeshesFile(ReadWholeFile(path), path, level);
}

}  // namespace vm
