#include "objects/items_file.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "level/level.h"
#include "project/binio.h"

namespace vm {
namespace {

constexpr std::string_view kMagic = "VORLUND";
constexpr std::string_view kVersionedMagic = "VORLUNDV";

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view magic) {
    return bytes.size() >= 1 + magic.size() && bytes[0] == magic.size() &&
           std::memcmp(bytes.data() + 1, magic.data(), magic.size()) == 0;
}

std::string N(int64_t v) { return std::to_string(v); }

// The room flags the room compiler gives a room: water, wind, swamp and sky.
void CheckKind(int kind, const std::string& path) {
    // The record widths depend on the kind, so it is checked before any byte is decoded or
    // written.
    if (kind < kKindTr1 || kind > kKindTr3) throw FileError(path, "no base level is loaded to give the file's layout");
}

template <class Count>
uint32_t Counted(ByteReader& r, Count count, int capacity, const std::string& what) {
    // The comparison is made in 64 bits before the count is narrowed, and before it drives a loop
    // or a resize, so a damaged count cannot ask for a huge table.
    if (count > uint64_t(capacity))
        r.fail(what + ": " + N(count) + " entries, the table holds at most " + N(capacity));
    return uint32_t(count);
}

class Reader {
public:
    Reader(ByteReader& r, const EditorProject& p, int kind) : r_(r), p_(p), kind_(kind), wide_(WideObjectRecords(kind)) {}

    LevelObjects Read(const std::vector<uint8_t>& bytes) {
        LevelObjects out;
        out.kind = kind_;
        const int version = ItemsFileVersion(bytes);
        if (version == 0) r_.fail("not an items file (it does not start with \"VORLUND\")");
        if (version < 1 || version > kItemsFileNewestVersion)
            r_.fail("an items file of version " + N(version) + ", this program reads versions 1 to " +
                    N(kItemsFileNewestVersion));
        r_.skip(ItemsFileHeaderBytes(version));
        out.file_version = version;

        const uint32_t items = Counted(r_, r_.u32(), kMaxEntities, "items");
        for (uint32_t i = 0; i < items; ++i) {
            LevelObject o;
            o.kind = ObjectKind::Item;
            o.type = r_.i16();
            const int16_t room = r_.i16();
            const std::string at = "item " + N(i + 1);
            o.room = Room(room, at);
            Place(o.x, o.y, o.z, o.room, at);
            o.angle = r_.i16();
            o.intensity = r_.i16();
            if (wide_) o.intensity2 = r_.i16();
            o.flags = r_.u16();
            out.objects.push_back(o);
        }

        const uint16_t words = r_.u16();
        Counted(r_, words, kMaxFloorData, "floor data");
        out.floor_data.resize(words);
        for (uint16_t& w : out.floor_data) w = r_.u16();

        const uint32_t cameras = Counted(r_, r_.u32(), kMaxCameras, "cameras");
        for (uint32_t i = 0; i < cameras; ++i) {
            LevelObject o;
            o.kind = ObjectKind::Camera;
            const int32_t x = r_.i32(), y = r_.i32(), z = r_.i32();
            // A camera naming no room of the project keeps its room number and its place as read
            // (the level check of a build refuses it); the others are kept relative to their room.
            o.room = r_.i16() + 1;
            if (o.room >= 1 && o.room <= p_.room_count) {
                Relative(x, y, z, o.room, "camera " + N(i + 1), o.x, o.y, o.z);
            } else {
                o.x = x;
                o.y = y;
                o.z = z;
            }
            o.flags = r_.u16();
            out.objects.push_back(o);
        }

        const uint16_t blocks = r_.u16();
        if (blocks > p_.room_count)
            r_.fail(N(blocks) + " room blocks, the project has " + N(p_.room_count) + " rooms");
        const std::size_t light_rest = std::size_t(LightRecordOf(kind_).tail_bytes());
        for (int b = 1; b <= blocks; ++b) {
            RoomBlock block;
            const std::string where = "room block " + N(b) + ", ";
            const uint32_t sprites = Counted(r_, r_.u16(), kMaxRoomSprites, where + "sprites");
            for (uint32_t i = 0; i < sprites; ++i) r_.bytes(block.sprites.emplace_back().data(), 4);
            const uint32_t lights = Counted(r_, r_.u16(), kMaxRoomLights, where + "lights");
            for (uint32_t i = 0; i < lights; ++i) {
                LevelObject o;
                o.kind = ObjectKind::Light;
                o.room = b;
                Place(o.x, o.y, o.z, b, where + "light " + N(i + 1));
                r_.bytes(o.light.data(), light_rest);
                out.objects.push_back(o);
            }
            const uint32_t statics = Counted(r_, r_.u16(), kMaxRoomStatics, where + "static meshes");
            for (uint32_t i = 0; i < statics; ++i) {
                LevelObject o;
                o.kind = ObjectKind::Static;
                o.room = b;
                Place(o.x, o.y, o.z, b, where + "static mesh " + N(i + 1));
                o.angle = r_.i16();
                o.intensity = r_.i16();
                if (wide_) o.intensity2 = r_.i16();
                o.type = r_.i16();
                out.objects.push_back(o);
            }
            block.alternate_room = r_.i16();
            block.flags = r_.u16();
            out.rooms.emplace_back(std::move(block));
        }
        if (version >= 2) {
            const uint32_t sounds = Counted(r_, r_.u16(), kMaxSoundSources, "sound sources");
            for (uint32_t i = 0; i < sounds; ++i) {
                LevelObject o;
                o.kind = ObjectKind::Sound;
                const std::string at = "sound source " + N(i + 1);
                o.room = Room(r_.i16(), at);
                Place(o.x, o.y, o.z, o.room, at);
                o.type = r_.i16();
                o.flags = r_.u16();
                out.objects.push_back(o);
            }
        }
        if (version >= 3) {
            // The lights kept to their own rooms, by block and number within it.
            std::vector<std::vector<std::size_t>> block_lights(blocks);
            for (std::size_t i = 0; i < out.objects.size(); ++i)
                if (out.objects[i].kind == ObjectKind::Light)
                    block_lights[std::size_t(out.objects[i].room - 1)].push_back(i);
            const uint32_t own = Counted(r_, r_.u16(), kMaxRoomLights * kMaxRooms, "lights kept to their rooms");
            for (uint32_t i = 0; i < own; ++i) {
                const uint16_t b = r_.u16(), l = r_.u16();
                const std::string at = "light kept to its room " + N(i + 1) + " (room block " + N(b) + ", light " + N(l) + ")";
                if (b < 1 || b > blocks) r_.fail(at + ": the file has room blocks 1 to " + N(blocks));
                const std::vector<std::size_t>& in = block_lights[std::size_t(b - 1)];
                if (l < 1 || l > in.size()) r_.fail(at + ": the block has " + N(int64_t(in.size())) + " lights");
                out.objects[in[std::size_t(l - 1)]].own_room = true;
            }
        }

        if (r_.remaining() % 6 != 0)
            r_.fail("the sector links after the room blocks do not come out even (" + N(r_.remaining()) +
                    " bytes); the file may have been made for another kind of level than " + LevelKindName(kind_));
        for (int link = 1; r_.remaining() > 0; ++link) {
            SectorLink l;
            l.room = r_.u16();
            l.sector = r_.u16();
            l.offset = r_.u16();
            const std::string at = "sector link " + N(link) + " (room " + N(l.room) + ", sector " + N(l.sector) +
                                   ", offset " + N(l.offset) + ")";
            if (l.room < 1 || l.room > p_.room_count) r_.fail(at + ": the project has rooms 1 to " + N(p_.room_count));
            const int sectors = std::min(p_.room(l.room).sector_count(), kMaxSectors);
            if (l.sector < 1 || l.sector > sectors) r_.fail(at + ": the room has sectors 1 to " + N(sectors));
            if (l.offset >= words) r_.fail(at + ": the file has " + N(words) + " floor-data words");
            out.links.push_back(l);
        }
        out.triggers = DecodeLinkedLists(out.floor_data, out.links, p_);
        return out;
    }

private:
    // A 0-based room of the file as the project's 1-based room.
    int Room(int16_t room, const std::string& at) {
        if (room < 0 || room >= p_.room_count)
            r_.fail(at + " lies in room " + N(int(room) + 1) + ", the project has rooms 1 to " + N(p_.room_count));
        return room + 1;
    }
    void Place(int32_t& x, int32_t& y, int32_t& z, int room, const std::string& at) {
        // The three reads happen from left to right, which gives the file's order x, y, z.
        const int32_t ax = r_.i32(), ay = r_.i32(), az = r_.i32();
        Relative(ax, ay, az, room, at, x, y, z);
    }
    void Relative(int32_t ax, int32_t ay, int32_t az, int room, const std::string& at, int32_t& x, int32_t& y,
                  int32_t& z) {
        // The writer adds the room's origin back. If the room has moved in between, its objects
        // move along with it.
        const RoomOrigin o = OriginOfRoom(p_.room(room));
        const int64_t rx = ax - o.x, ry = ay - o.y, rz = az - o.z;
        for (int64_t v : {rx, ry, rz})
            if (v < INT32_MIN || v > INT32_MAX) r_.fail(at + " lies too far from its room's origin");
        x = int32_t(rx);
        y = int32_t(ry);
        z = int32_t(rz);
    }

    ByteReader& r_;
    const EditorProject& p_;
    const int kind_;
    const bool wide_;
};

// Layouts that share records: Tomb Raider 1 and Unfinished Business.
int LayoutFamily(int kind) { return kind == kKindTub ? kKindTr1 : kind; }

}  // namespace

int ItemsFileVersion(const std::vector<uint8_t>& bytes) {
    if (StartsWith(bytes, kMagic)) return 1;
    if (!StartsWith(bytes, kVersionedMagic)) return 0;
    const std::size_t at = 1 + kVersionedMagic.size();
    if (bytes.size() < at + 2) return -1;
    return LoadU16(bytes.data() + at);
}

std::size_t ItemsFileHeaderBytes(int version) {
    return version <= 1 ? 1 + kMagic.size() : 1 + kVersionedMagic.size() + 2;
}

std::vector<SectorTriggers> DecodeLinkedLists(const std::vector<uint16_t>& words, const std::vector<SectorLink>& links,
                                              const EditorProject& project) {
    std::vector<SectorTriggers> out;
    out.reserve(links.size());
    // The lists kept whole share one copy of the words; links often share a list: each offset is
    // read once.
    const KeptWords all(words);
    std::map<uint16_t, SectorTriggers> read;
    for (const SectorLink& l : links) {
        if (l.room < 1 || l.room > project.room_count) continue;
        const EditorRoom& room = project.room(l.room);
        if (room.num_z_sectors < 1 || l.sector < 1 || l.sector > room.sector_count()) continue;
        SectorTriggers s;
        s.room = l.room;
        const ColumnRow cr = SectorColumnRow(room.num_z_sectors, l.sector);
        s.column = cr.column;
        s.row = cr.row;
        auto [it, fresh] = read.try_emplace(l.offset);
        if (fresh) DecodeSectorList(all, l.offset, it->second);
        s.kept = it->second.kept;
        s.triggers = it->second.triggers;
        s.verbatim = it->second.verbatim;
        out.push_back(std::move(s));
    }
    return out;
}

void EncodeLinkedLists(const std::vector<SectorTriggers>& sectors, const EditorProject& project,
                       std::vector<uint16_t>& words, std::vector<SectorLink>& links) {
    words.clear();
    links.clear();
    struct Placed {
        int room, sector;
        std::size_t list;  // index into `sectors`
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const SectorTriggers& s = sectors[i];
        if (s.room < 1 || s.room > project.room_count) continue;
        const EditorRoom& room = project.room(s.room);
        if (s.column < 1 || s.row < 1 || s.column > room.num_x_sectors || s.row > room.num_z_sectors) continue;
        if (s.verbatim.empty() && EncodeSectorList(s).empty()) continue;
        placed.push_back({s.room, SectorIndex(room.num_z_sectors, s.column, s.row), i});
    }
    // Equal lists share their words. Lists kept whole from one buffer are written as the runs of it
    // they cover, so lists that overlapped where they were read (a list that cannot be read holds
    // every word to the end) overlap again and the words do not grow from one save to the next.
    std::vector<uint16_t> offsets(sectors.size(), 0);
    std::map<std::vector<uint16_t>, uint16_t> encoded;
    auto at_end = [&] { return uint16_t(std::min<std::size_t>(words.size(), 0xFFFF)); };
    // Buffers in the order their first list comes, so the same objects always give the same bytes.
    std::vector<std::pair<const std::vector<uint16_t>*, std::vector<std::size_t>>> by_buffer;
    for (const Placed& p : placed) {
        const SectorTriggers& s = sectors[p.list];
        if (!s.verbatim.empty()) {
            const std::vector<uint16_t>* buffer = s.verbatim.buffer().get();
            auto it = std::find_if(by_buffer.begin(), by_buffer.end(), [&](const auto& b) { return b.first == buffer; });
            if (it == by_buffer.end()) it = by_buffer.insert(by_buffer.end(), {buffer, {}});
            it->second.push_back(p.list);
            continue;
        }
        std::vector<uint16_t> list = EncodeSectorList(s);
        auto [it, fresh] = encoded.emplace(std::move(list), at_end());
        if (fresh) words.insert(words.end(), it->first.begin(), it->first.end());
        offsets[p.list] = it->second;
    }
    for (auto& [buffer, lists] : by_buffer) {
        std::stable_sort(lists.begin(), lists.end(), [&](std::size_t a, std::size_t b) {
            return sectors[a].verbatim.at() < sectors[b].verbatim.at();
        });
        // The runs of the buffer the lists cover, each written once (or shared with equal words
        // already written: lists renumbered apart from each other hold equal words of their own).
        for (std::size_t first = 0; first < lists.size();) {
            const std::size_t run_start = sectors[lists[first]].verbatim.at();
            std::size_t run_end = run_start, last = first;
            for (; last < lists.size() && sectors[lists[last]].verbatim.at() <= run_end; ++last)
                run_end = std::max(run_end, sectors[lists[last]].verbatim.at() + sectors[lists[last]].verbatim.size());
            std::vector<uint16_t> run(buffer->begin() + std::ptrdiff_t(run_start), buffer->begin() + std::ptrdiff_t(run_end));
            auto [it, fresh] = encoded.emplace(std::move(run), at_end());
            if (fresh) words.insert(words.end(), it->first.begin(), it->first.end());
            for (std::size_t k = first; k < last; ++k)
                offsets[lists[k]] = uint16_t(std::min<std::size_t>(it->second + (sectors[lists[k]].verbatim.at() - run_start), 0xFFFF));
            first = last;
        }
    }
    for (const Placed& p : placed) links.push_back({p.room, p.sector, offsets[p.list]});
}

LevelObjects ReadItemsFile(const std::vector<uint8_t>& bytes, const std::string& path, const EditorProject& project,
                           int kind) {
    CheckKind(kind, path);
    ByteReader r(bytes, path);
    return Reader(r, project, kind).Read(bytes);
}

LevelObjects LoadItemsFileObjects(const std::string& path, const EditorProject& project, int kind) {
    return ReadItemsFile(ReadWholeFile(path), path, project, kind);
}

std::vector<uint8_t> WriteItemsFile(const LevelObjects& objects, const EditorProject& project, int kind,
                                    const std::string& path) {
    CheckKind(kind, path);
    auto fail = [&](const std::string& why) { throw FileError(path, why); };
    if (objects.kind != kKindNone && LayoutFamily(objects.kind) != LayoutFamily(kind))
        fail(std::string("the objects hold records of a ") + LevelKindName(objects.kind) + " level, the base level is " +
             LevelKindName(kind));
    const bool wide = WideObjectRecords(kind);
    const int rooms = project.room_count;
    auto absolute = [&](int room, int32_t x, int32_t y, int32_t z, const std::string& at, ByteWriter& w) {
        const RoomOrigin o = room >= 1 && room <= rooms ? OriginOfRoom(project.room(room)) : RoomOrigin{0, 0, 0};
        for (int64_t v : {o.x + x, o.y + y, o.z + z}) {
            if (v < INT32_MIN || v > INT32_MAX) fail(at + " lies beyond the level's coordinates");
            w.i32(int32_t(v));
        }
    };
    auto count = [&](std::size_t n, int capacity, const std::string& what) {
        if (n > std::size_t(capacity)) fail(what + ": " + N(int64_t(n)) + " entries, the table holds at most " + N(capacity));
    };

    int light_rooms = 0;
    std::vector<const LevelObject*> items, cameras, sounds;
    for (const LevelObject& o : objects.objects) {
        if (o.kind != ObjectKind::Camera && (o.room < 1 || o.room > rooms))
            fail(std::string("an object lies in room ") + N(o.room) + ", the project has rooms 1 to " + N(rooms));
        if (o.kind == ObjectKind::Item) items.push_back(&o);
        else if (o.kind == ObjectKind::Camera) cameras.push_back(&o);
        else if (o.kind == ObjectKind::Sound) sounds.push_back(&o);
        else light_rooms = std::max(light_rooms, o.room);  // lights and static meshes live in room blocks
    }
    count(items.size(), kMaxEntities, "items");
    count(cameras.size(), kMaxCameras, "cameras");
    count(sounds.size(), kMaxSoundSources, "sound sources");
    bool own_rooms = false;
    for (const LevelObject& o : objects.objects) own_rooms |= o.kind == ObjectKind::Light && o.own_room;
    const int version = std::max({objects.file_version, sounds.empty() ? 1 : 2, own_rooms ? 3 : 1});
    if (version < 1 || version > kItemsFileNewestVersion) fail("the objects ask for items file version " + N(version));

    ByteWriter w;
    const std::string_view magic = version == 1 ? kMagic : kVersionedMagic;
    w.u8(uint8_t(magic.size()));
    w.bytes(magic.data(), magic.size());
    if (version >= 2) w.u16(uint16_t(version));
    // The words and links as read while they still give the editor's lists; otherwise anew.
    std::vector<uint16_t> fd_words;
    std::vector<SectorLink> fd_links;
    const bool as_read = DecodeLinkedLists(objects.floor_data, objects.links, project) == objects.triggers;
    if (!as_read) EncodeLinkedLists(objects.triggers, project, fd_words, fd_links);
    const std::vector<uint16_t>& floor_words = as_read ? objects.floor_data : fd_words;
    const std::vector<SectorLink>& sector_links = as_read ? objects.links : fd_links;
    count(floor_words.size(), kMaxFloorData, "floor data");

    w.u32(uint32_t(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LevelObject& o = *items[i];
        w.i16(o.type);
        w.i16(int16_t(o.room - 1));
        absolute(o.room, o.x, o.y, o.z, "item " + N(int64_t(i) + 1), w);
        w.i16(o.angle);
        w.i16(o.intensity);
        if (wide) w.i16(o.intensity2);
        w.u16(o.flags);
    }
    w.u16(uint16_t(floor_words.size()));
    for (uint16_t word : floor_words) w.u16(word);
    w.u32(uint32_t(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const LevelObject& o = *cameras[i];
        absolute(o.room, o.x, o.y, o.z, "camera " + N(int64_t(i) + 1), w);
        w.i16(int16_t(o.room - 1));
        w.u16(o.flags);
    }

    const int blocks = std::max(int(objects.rooms.size()), light_rooms);
    if (blocks > rooms) fail(N(blocks) + " room blocks, the project has " + N(rooms) + " rooms");
    w.u16(uint16_t(blocks));
    const std::size_t light_rest = std::size_t(LightRecordOf(kind).tail_bytes());
    for (int b = 1; b <= blocks; ++b) {
        const std::string where = "room block " + N(b) + ", ";
        const std::optional<RoomBlock>* own =
            std::size_t(b) <= objects.rooms.size() ? &objects.rooms[std::size_t(b - 1)] : nullptr;
        RoomBlock block = own && own->has_value() ? **own : RoomBlock{{}, -1, 0, true};
        if (block.flags_from_project) block.flags = ProjectRoomFlags(project.room(b));
        count(block.sprites.size(), kMaxRoomSprites, where + "sprites");
        w.u16(uint16_t(block.sprites.size()));
        for (const auto& s : block.sprites) w.bytes(s.data(), s.size());
        std::vector<const LevelObject*> lights;
        for (const LevelObject& o : objects.objects)
            if (o.kind == ObjectKind::Light && o.room == b) lights.push_back(&o);
        count(lights.size(), kMaxRoomLights, where + "lights");
        w.u16(uint16_t(lights.size()));
        for (std::size_t i = 0; i < lights.size(); ++i) {
            absolute(b, lights[i]->x, lights[i]->y, lights[i]->z, where + "light " + N(int64_t(i) + 1), w);
            w.bytes(lights[i]->light.data(), light_rest);
        }
        std::vector<const LevelObject*> statics;
        for (const LevelObject& o : objects.objects)
            if (o.kind == ObjectKind::Static && o.room == b) statics.push_back(&o);
        count(statics.size(), kMaxRoomStatics, where + "static meshes");
        w.u16(uint16_t(statics.size()));
        for (std::size_t i = 0; i < statics.size(); ++i) {
            const LevelObject& s = *statics[i];
            absolute(b, s.x, s.y, s.z, where + "static mesh " + N(int64_t(i) + 1), w);
            w.i16(s.angle);
            w.i16(s.intensity);
            if (wide) w.i16(s.intensity2);
            w.i16(s.type);
        }
        w.i16(block.alternate_room);
        w.u16(block.flags);
    }
    if (version >= 2) {
        w.u16(uint16_t(sounds.size()));
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            const LevelObject& o = *sounds[i];
            w.i16(int16_t(o.room - 1));
            absolute(o.room, o.x, o.y, o.z, "sound source " + N(int64_t(i) + 1), w);
            w.i16(o.type);
            w.u16(o.flags);
        }
    }
    if (version >= 3) {
        std::vector<std::array<uint16_t, 2>> own;
        for (int b = 1; b <= blocks; ++b) {
            int number = 0;
            for (const LevelObject& o : objects.objects) {
                if (o.kind != ObjectKind::Light || o.room != b) continue;
                ++number;
                if (o.own_room) own.push_back({uint16_t(b), uint16_t(number)});
            }
        }
        w.u16(uint16_t(own.size()));
        for (const auto& e : own) {
            w.u16(e[0]);
            w.u16(e[1]);
        }
    }
    for (const SectorLink& l : sector_links) {
        if (l.room < 1 || l.room > rooms) fail("a sector link names room " + N(l.room) + ", the project has rooms 1 to " + N(rooms));
        w.u16(uint16_t(l.room));
        w.u16(uint16_t(l.sector));
        w.u16(l.offset);
    }
    return std::move(w.data());
}

void SaveItemsFileObjects(const std::string& path, const LevelObjects& objects, const EditorProject& project, int kind) {
    // All the bytes are made before the write begins, so objects that do not fit leave the
    // existing file as it was.
    WriteFileReplacing(path, WriteItemsFile(objects, project, kind, path), WriteSync::kDurable);
}

}  // namespace vm
