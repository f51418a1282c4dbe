#include "level/level_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "level/light_records.h"
#include "level/records.h"
#include "project/binio.h"

namespace vm {
namespace {

using records::GetRecords;
using records::LoadLE;
using records::Scalar;
using records::StoreLE;
using records::kFileSize;
using records::PutRecords;


// Room numbers count from 1 and 0 means the table belongs to no room. Room 3 with 70 entries in a
// table of 64 gives "room 3: table 'x' holds 70 entries, more than its capacity of 64".
std::string TooManyMessage(int room, const char* table, uint64_t count, uint64_t capacity) {
    std::string where = room > 0 ? "room " + std::to_string(room) + ": " : "";
    return where + "table '" + table + "' holds " + std::to_string(count) + " entries, more than its capacity of " +
           std::to_string(capacity);
}

// ---- Reading ----------------------------------------------------------------------------------

// Fills the level from the file bytes. A table's count is stored only once its entries are in.
class ReadIO {
public:
    static constexpr bool kReading = true;
    // Only the texture pages and the samples depend on part; everything else is read the same way
    // for kWhole and kCounts.
    ReadIO(ByteReader& r, LevelPart part) : r_(r), bulk_(part == LevelPart::kWhole) {}

    void SetRoom(int room) { room_ = room; }

    template <Scalar T>
    void Value(T& v) { v = LoadLE<T>(r_.take(sizeof(T))); }

    // When n is less than N the bytes past n keep what ClearLevel left in them. Nothing here
    // compares n with N, so the layout's sizes must fit the arrays.
    template <std::size_t N>
    void Raw(TrBytes<N>& a, std::size_t n = N) { r_.bytes(a.data(), n); }

    // A count read, checked and stored.
    template <Scalar C>
    uint32_t Count(C& count, uint32_t capacity, const char* table) {
        // Unlike in Table, the count goes in before the entries, because the walk reads the rooms
        // one by one after this call.
        C n;
        Value(n);
        Check(n, capacity, table);
        count = n;
        return n;
    }

    // A count and its entries.
    template <Scalar C, class R, std::size_t Cap>
    void Table(C& count, std::array<R, Cap>& table, const char* name) {
        C n;
        Value(n);
        // This has to come before GetRecords, which would otherwise write past the fixed-size
        // array.
        Check(n, Cap, name);
        GetRecords(r_.take(std::size_t(n) * kFileSize<R>), table.data(), n);
        count = n;
    }

    // n entries with no count of their own.
    template <class R>
    void Records(R* dst, std::size_t n) { GetRecords(r_.take(n * kFileSize<R>), dst, n); }

    // The stored word is kept as read; the writer does not use it but works the number out again
    // from the room.
    void DataWords(TrRoom& room, const KindLayout&) { Value(room.num_data_words); }

    void Sectors(TrRoom& room) {
        uint16_t nz, nx;
        Value(nz);
        Value(nx);
        // Widened before multiplying because two uint16_t operands are promoted to int: 65535 *
        // 65535 is 4294836225, more than a 32-bit int holds.
        Check(uint64_t(nz) * nx, kMaxRoomSectors, "sectors");
        GetRecords(r_.take(std::size_t(nz) * nx * kFileSize<TrSector>), room.sectors.data(), std::size_t(nz) * nx);
        room.num_z_sectors = nz;
        room.num_x_sectors = nx;
    }

    void Pages(TrLevel& lv, const KindLayout& k) {
        uint32_t n;
        Value(n);
        Check(n, kMaxTextiles, "textiles");
        // Both blocks are taken even when they are not kept, which moves the reader on to the next
        // field and finds a file that is cut short. Only the copying depends on bulk_.
        const uint8_t* pages8 = r_.take(std::size_t(n) * kTextileBytes8);
        const uint8_t* pages16 = k.pages16 ? r_.take(std::size_t(n) * kTextileBytes16) : nullptr;
        if (bulk_) {
            lv.textile8.Assign(pages8, std::size_t(n) * kTextileBytes8);
            if (pages16) lv.textile16.Assign(pages16, std::size_t(n) * kTextileBytes16);
        }
        lv.num_textiles = n;
        lv.textile_bytes = int32_t(std::size_t(n) * kTextileBytes8);
    }

    void Samples(TrLevel& lv) {
        uint32_t n;
        Value(n);
        // The samples have no fixed capacity; the number of bytes left in the file is what limits
        // n.
        const uint8_t* bytes = r_.take(n);
        if (bulk_) lv.samples.Assign(bytes, n);
        lv.sample_bytes = n;
    }

    // The file has no count for the zones: they hold one entry per box. The boxes table must
    // already have been read when this is called.
    uint32_t ZoneBoxes(TrLevel& lv) {
        lv.num_zone_boxes = lv.num_boxes;
        return lv.num_zone_boxes;
    }

private:
    // Callers carry on as if the count were good after this returns, so they rely on fail()
    // throwing.
    void Check(uint64_t n, uint64_t capacity, const char* table) {
        if (n > capacity) r_.fail(TooManyMessage(room_, table, n, capacity));
    }

    ByteReader& r_;
    bool bulk_;
    int room_ = 0;
};

// ---- Writing ----------------------------------------------------------------------------------

// Checks every count against its table's capacity before an entry is looked at. Sizing only
// counts the bytes; writing stores them into a buffer of exactly that size or, given a file,
// passes them through a small buffer into the file, so no memory of the file's size is needed.
template <bool kSizing>
class WriteIO {
public:
    static constexpr bool kReading = false;
    // For sizing, where out is never touched and may be null, or for a buffer that holds the whole
    // output. With no file the writer does no bounds check of its own, so the buffer must be as
    // large as a sizing walk reported.
    WriteIO(const std::string& path, uint8_t* out) : path_(path), out_(out) {}
    // buffer is reused as a window on the output, and Finish must be called after the last value
    // or the bytes still in it never reach the file.
    WriteIO(const std::string& path, uint8_t* buffer, std::size_t capacity, ReplacingFile& file)
        : path_(path), out_(buffer), capacity_(capacity), file_(&file) {}

    std::size_t size() const { return size_; }
    void SetRoom(int room) { room_ = room; }

    template <Scalar T>
    void Value(const T& v) {
        if constexpr (kSizing) size_ += sizeof(T);
        else StoreLE(Room(sizeof(T)), v);
    }

    template <std::size_t N>
    void Raw(const TrBytes<N>& a, std::size_t n = N) { Bytes(a.data(), n); }

    template <Scalar C>
    uint32_t Count(const C& count, uint32_t capacity, const char* table) {
        Check(count, capacity, table);
        Value(count);
        return count;
    }

    template <Scalar C, class R, std::size_t Cap>
    void Table(const C& count, const std::array<R, Cap>& table, const char* name) {
        Check(count, Cap, name);
        Value(count);
        Records(table.data(), count);
    }

    template <class R>
    void Records(const R* src, std::size_t n) {
        if constexpr (kSizing) {
            size_ += n * kFileSize<R>;
        } else {
            // The number of whole records that fit the buffer at once. With 65536 bytes and
            // 20-byte records that is 3276, so 10000 records go out as three passes of 3276 and
            // one of 172. The buffer must hold at least one record, or the loop would not advance.
            // Without a file a single pass takes all n.
            const std::size_t per_room = file_ ? capacity_ / kFileSize<R> : n;
            while (n > 0) {
                const std::size_t k = std::min(n, per_room);
                PutRecords(Room(k * kFileSize<R>), src, k);
                src += k;
                n -= k;
            }
        }
    }

    // Writes out what the buffer still holds.
    void Finish() { Flush(); }

    // Worked out from the room for the kind being written, since the size of the room's data
    // depends on the kind's record sizes; room.num_data_words is ignored.
    void DataWords(const TrRoom& room, const KindLayout& k) { Value(RoomDataWords(room, k.kind)); }

    void Sectors(const TrRoom& room) {
        const std::size_t n = std::size_t(room.num_z_sectors) * room.num_x_sectors;
        Check(n, kMaxRoomSectors, "sectors");
        Value(room.num_z_sectors);
        Value(room.num_x_sectors);
        Records(room.sectors.data(), n);
    }

    // The count alone does not prove that the pages are there, as a level read with
    // LevelPart::kCounts has its count set but no page bytes. Block refuses such a level.
    void Pages(const TrLevel& lv, const KindLayout& k) {
        Check(lv.num_textiles, kMaxTextiles, "textiles");
        Value(lv.num_textiles);
        Block(lv.textile8, std::size_t(lv.num_textiles) * kTextileBytes8, "textile8");
        if (k.pages16) Block(lv.textile16, std::size_t(lv.num_textiles) * kTextileBytes16, "textile16");
    }

    void Samples(const TrLevel& lv) {
        Value(lv.sample_bytes);
        Block(lv.samples, lv.sample_bytes, "samples");
    }

    // This number is not written to the file, and the reader takes the box count in its place, so
    // num_zone_boxes must equal num_boxes for the zones and all that follows to read back
    // correctly.
    uint32_t ZoneBoxes(const TrLevel& lv) {
        Check(lv.num_zone_boxes, kMaxBoxes, "zones");
        return lv.num_zone_boxes;
    }

private:
    void Bytes(const uint8_t* p, std::size_t n) {
        if constexpr (kSizing) {
            size_ += n;
        } else if (file_ && n > capacity_ / 2) {  // a large block goes to the file as it is
            // Flushing first keeps the bytes in file order. With a 65536-byte buffer, blocks over
            // 32768 bytes take this path, so what reaches Room always fits an emptied buffer.
            Flush();
            file_->Write(p, n);
            size_ += n;
        } else {
            std::memcpy(Room(n), p, n);
        }
    }
    // n bytes at the end of the output, the buffer written out first when they do not fit.
    uint8_t* Room(std::size_t n) {
        // The pointer returned is good only until the next call, which may flush and start again
        // at the front of the buffer. When there is a file, n must not exceed capacity_.
        if (file_ && used_ + n > capacity_) Flush();
        uint8_t* p = out_ + used_;
        used_ += n;
        size_ += n;
        return p;
    }
    // Without a file this does nothing, and used_ must stay as it is because it is the write
    // position in the whole output.
    void Flush() {
        if (file_ && used_ > 0) file_->Write(out_, used_);
        if (file_) used_ = 0;
    }
    void Block(const HeapBlock& block, std::size_t n, const char* name) {
        // Refused here because Bytes would read past the end of the block. The sizing walk makes
        // the same test, so Encode fails before it allocates anything.
        if (block.size() < n)
            throw FileError(path_, std::string("block '") + name + "' holds " + std::to_string(block.size()) +
                                       " bytes, fewer than the " + std::to_string(n) + " its count needs");
        if (n > 0) Bytes(block.data(), n);
    }
    void Check(uint64_t n, uint64_t capacity, const char* table) {
        if (n > capacity) throw FileError(path_, TooManyMessage(room_, table, n, capacity));
    }

    // Held by reference, so the caller's string must outlive the writer.
    const std::string& path_;
    uint8_t* out_;
    std::size_t capacity_ = 0;
    ReplacingFile* file_ = nullptr;
    std::size_t used_ = 0;  // bytes at out_
    std::size_t size_ = 0;  // bytes of the whole output
    int room_ = 0;
};

// ---- The layout, shared by reading and writing ------------------------------------------------

template <class IO, class Room>
void WalkRoom(IO& io, Room& room, const KindLayout& k) {
    io.Value(room.x);
    io.Value(room.z);
    io.Value(room.y_bottom);
    io.Value(room.y_top);
    io.DataWords(room, k);
    if (k.vertex_size == kFileSize<TrVertex12>) io.Table(room.num_vertices, room.vertices12, "vertices");
    else io.Table(room.num_vertices, room.vertices8, "vertices");
    if constexpr (IO::kReading) {
        // Keep the vertices in both forms.
        for (int i = 0; i < room.num_vertices; ++i) {
            if (k.vertex_size == kFileSize<TrVertex12>) room.vertices8[i] = NarrowVertex(room.vertices12[i]);
            else room.vertices12[i] = WidenVertex(room.vertices8[i]);
        }
    }
    io.Table(room.num_rectangles, room.rectangles, "rectangles");
    io.Table(room.num_triangles, room.triangles, "triangles");
    io.Table(room.num_sprites, room.sprites, "sprites");
    io.Table(room.num_portals, room.portals, "portals");
    io.Sectors(room);
    io.Value(room.ambient);
    if (k.ambient2) io.Value(room.ambient2);
    if (k.light_mode) io.Value(room.light_mode);
    if (LightRecordOf(k.kind).size == std::tuple_size_v<TrLight24>) io.Table(room.num_lights, room.lights24, "lights");
    else io.Table(room.num_lights, room.lights18, "lights");
    if (k.static_size == std::tuple_size_v<TrRoomStatic20>) io.Table(room.num_room_statics, room.room_statics20, "room_statics");
    else io.Table(room.num_room_statics, room.room_statics18, "room_statics");
    io.Value(room.alternate_room);
    io.Value(room.flags);
    if (k.room_extra > 0) io.Raw(room.tr3_extra, k.room_extra);
}

template <class IO, class Level>
void WalkLevel(IO& io, Level& lv, const KindLayout& k) {
    // The palette has three possible places in the walk, tested here, after the sprite sequences
    // and after the light map. palette16 goes only with this one.
    if (k.palette == PalettePlace::BeforePages) {
        io.Raw(lv.palette);
        io.Raw(lv.palette16);
    }
    io.Pages(lv, k);
    io.Value(lv.pages_trailer);
    const uint32_t rooms = io.Count(lv.num_rooms, kMaxLevelRooms, "rooms");
    for (uint32_t i = 0; i < rooms; ++i) {
        io.SetRoom(int(i) + 1);
        WalkRoom(io, lv.rooms[i], k);
    }
    // Back to 0 so that an error in a later table does not name the last room.
    io.SetRoom(0);
    io.Table(lv.num_floor_data, lv.floor_data, "floor_data");
    io.Table(lv.num_mesh_data, lv.mesh_data, "mesh_data");
    io.Table(lv.num_mesh_pointers, lv.mesh_pointers, "mesh_pointers");
    io.Table(lv.num_animations, lv.animations, "animations");
    io.Table(lv.num_state_changes, lv.state_changes, "state_changes");
    io.Table(lv.num_anim_dispatches, lv.anim_dispatches, "anim_dispatches");
    io.Table(lv.num_anim_commands, lv.anim_commands, "anim_commands");
    io.Table(lv.num_mesh_hierarchy, lv.mesh_hierarchy, "mesh_hierarchy");
    io.Table(lv.num_frames, lv.frames, "frames");
    io.Table(lv.num_moveables, lv.moveables, "moveables");
    io.Table(lv.num_static_meshes, lv.static_meshes, "static_meshes");
    // The same flag is tested again, reversed, after the animated textures, so this table is
    // walked exactly once whatever the kind.
    if (!k.object_textures_late) io.Table(lv.num_object_textures, lv.object_textures, "object_textures");
    io.Table(lv.num_sprite_textures, lv.sprite_textures, "sprite_textures");
    io.Table(lv.num_sprite_sequences, lv.sprite_sequences, "sprite_sequences");
    if (k.palette == PalettePlace::AfterSpriteSequences) io.Raw(lv.palette);
    io.Table(lv.num_cameras, lv.cameras, "cameras");
    io.Table(lv.num_sound_sources, lv.sound_sources, "sound_sources");
    if (k.box_size == kFileSize<TrBox8>) io.Table(lv.num_boxes, lv.boxes8, "boxes");
    else io.Table(lv.num_boxes, lv.boxes20, "boxes");
    io.Table(lv.num_overlaps, lv.overlaps, "overlaps");
    // Must stay after the boxes, because the reader takes the number of entries from num_boxes.
    const uint32_t zone_boxes = io.ZoneBoxes(lv);
    // zone_order maps each position in the file to the array in lv.zones it belongs to.
    for (int z = 0; z < k.zone_arrays; ++z) io.Records(lv.zones[k.zone_order[z]].data(), zone_boxes);
    io.Table(lv.num_animated_textures, lv.animated_textures, "animated_textures");
    if (k.object_textures_late) io.Table(lv.num_object_textures, lv.object_textures, "object_textures");
    if (k.entity_size == kFileSize<TrEntity24>) io.Table(lv.num_entities, lv.entities24, "entities");
    else io.Table(lv.num_entities, lv.entities22, "entities");
    if constexpr (IO::kReading) {
        // Keep the items in both forms.
        for (uint32_t i = 0; i < lv.num_entities; ++i) {
            // As with the vertices, the form that was not in the file is derived from the one that
            // was, after Table has set num_entities.
            if (k.entity_size == kFileSize<TrEntity24>) lv.entities22[i] = NarrowEntity(lv.entities24[i]);
            else lv.entities24[i] = WidenEntity(lv.entities22[i]);
        }
    }
    io.Raw(lv.light_map);
    if (k.palette == PalettePlace::AfterLightMap) io.Raw(lv.palette);
    io.Table(lv.num_cinematic_frames, lv.cinematic_frames, "cinematic_frames");
    io.Table(lv.num_demo_data, lv.demo_data, "demo_data");
    io.Raw(lv.sound_map, k.sound_map_size);
    io.Table(lv.num_sound_details, lv.sound_details, "sound_details");
    if (k.samples) io.Samples(lv);
    io.Table(lv.num_sample_indices, lv.sample_indices, "sample_indices");
}

}  // namespace

int ReadLevel(std::span<const uint8_t> bytes, const std::string& name, TrLevel& level, LevelPart part) {
    // Clearing comes before the version is looked at, so an unknown version leaves an empty record
    // and not the previous level.
    ClearLevel(level);
    ByteReader r(bytes.data(), bytes.size(), name);
    const uint32_t version = r.u32();
    const int kind = LevelKind(version, name);
    if (kind == kKindNone) return kLevelUnknownVersion;
    // Version, marker and kind are set before the walk, so a record left part filled by an error
    // still carries them.
    level.version = version;
    level.marker.set("Vorlund");
    level.kind = kind;
    ReadIO io(r, part);
    WalkLevel(io, level, LayoutOfKind(kind));
    return kLevelDone;
}

int LoadLevel(const std::string& path, TrLevel& level, LevelPart part) {
    // Only a missing file is a result; any other failure to look at it is an error below.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        ClearLevel(level);
        return kLevelNotFound;
    }
    std::optional<FileBytes> data;
    // The try covers only the loading of the file: ReadLevel has not run yet, so the old level
    // must be cleared here. Errors thrown by ReadLevel itself pass through and leave the tables
    // read so far.
    try {
        data.emplace(path);
    } catch (const FileError&) {
        ClearLevel(level);
        throw;
    }
    return ReadLevel({data->data(), data->size()}, path, level, part);
}

namespace {

// The file's bytes in one buffer of exactly the file's size, every byte written by the walk.
struct EncodedLevel {
    std::unique_ptr<uint8_t[]> bytes;
    std::size_t size;
};

// Walks the level twice, first for the size and then for the bytes, so both walks must take the
// same branches and the level must not change in between. The version word comes from the level
// while the layout comes from kind, so the caller has to pass a kind that suits that version.
EncodedLevel Encode(const TrLevel& level, int kind, const std::string& path) {
    const KindLayout& k = LayoutOfKind(kind);
    WriteIO<true> sizer(path, nullptr);
    sizer.Value(level.version);
    WalkLevel(sizer, level, k);
    // The buffer starts uninitialised, which is sound only because the second walk fills exactly
    // the size the first one counted.
    EncodedLevel out{std::make_unique_for_overwrite<uint8_t[]>(sizer.size()), sizer.size()};
    WriteIO<false> writer(path, out.bytes.get());
    writer.Value(level.version);
    WalkLevel(writer, level, k);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodeLevel(const TrLevel& level, int kind, const std::string& path) {
    const EncodedLevel e = Encode(level, kind, path);
    // Copies the result, so for a moment two buffers of the file's size exist.
    return std::vector<uint8_t>(e.bytes.get(), e.bytes.get() + e.size);
}

int SaveLevel(const TrLevel& level, const std::string& path) {
    // Settled before ReplacingFile is created, so an unknown version touches nothing on disk.
    const int kind = LevelKind(level.version, path);
    if (kind == kKindNone) return kLevelUnknownVersion;
    ReplacingFile file(path);
    constexpr std::size_t kPassBytes = 64 * 1024;
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kPassBytes);
    WriteIO<false> writer(path, buffer.get(), kPassBytes, file);
    writer.Value(level.version);
    // There is no sizing walk here, so a bad count may be found after earlier bytes have gone to
    // the file; the exception then skips Commit.
    WalkLevel(writer, level, LayoutOfKind(kind));
    // Must come before Commit, or the last part of the level, up to 64 KiB, would be missing from
    // the file.
    writer.Finish();
    file.Commit();
    return kLevelDone;
}

bool IsLevelFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    uint8_t head[4];
    // A file that cannot be opened or has fewer than four bytes fails this read and counts as no
    // level file.
    if (!f.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    return IsLevelVersion(LoadU32(head));
}

int LevelFileKind(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    uint8_t head[4];
    if (!f.read(reinterpret_cast<char*>(head), sizeof head)) return kKindNone;
    // The path matters as well as the word, since version 0x20 stands for two kinds that only the
    // file name tells apart.
    return LevelKind(LoadU32(head), path);
}

}  // namespace vm
