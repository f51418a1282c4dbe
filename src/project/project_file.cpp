#include "project_file.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "binio.h"

namespace vm {
namespace {

constexpr std::size_t kMagicSize = 17;       // length byte + 16 characters
constexpr std::size_t kSectorFileSize = kTrSectorFileSize + kEditorSectorFileSize;

// The field takes N + 1 bytes whatever the length, 101 for a capacity of 100. The bytes behind the
// text are written too, so they survive a save and load.
template <std::size_t N>
void PutString(ByteWriter& w, const ShortString<N>& s) {
    w.u8(s.length);
    w.bytes(s.chars, N);
}

// The length byte is kept as read, even above N; ShortString::view cuts it when the text is used.
template <std::size_t N>
void GetString(ByteReader& r, ShortString<N>& s) {
    s.length = r.u8();
    r.bytes(s.chars, N);
}

void PutTextures16(ByteWriter& w, const int32_t* values, int n) {
    for (int i = 0; i < n; ++i) w.u16(uint16_t(values[i]));
}

// The file keeps "no texture" (-1) as 0xFFFF; it reads back as -1.
void GetTextures16(ByteReader& r, int32_t* values, int n) {
    for (int i = 0; i < n; ++i) {
        const uint16_t v = r.u16();
        // Other values widen unsigned: 0xFFFE reads as 65534, not -2.
        values[i] = v == 0xFFFF ? -1 : v;
    }
}

// Two 16-bit words at 0 and 2, then four single bytes. LoadTrSector must use the same offsets.
void StoreTrSector(uint8_t* p, const TrSector& s) {
    StoreU16(p, s.floor_data_index);
    StoreU16(p + 2, s.box_index);
    p[4] = s.room_below;
    p[5] = uint8_t(s.floor);
    p[6] = s.room_above;
    p[7] = uint8_t(s.ceiling);
}

void LoadTrSector(const uint8_t* p, TrSector& s) {
    s.floor_data_index = LoadU16(p);
    s.box_index = LoadU16(p + 2);
    s.room_below = p[4];
    // The cast restores the sign: the byte 0xFE is -2 blocks.
    s.floor = int8_t(p[5]);
    s.room_above = p[6];
    s.ceiling = int8_t(p[7]);
}

// The file record is packed, while the struct has alignment padding before ceiling_textures and
// portal_mark, so it cannot be copied as one block. The offsets follow from the field sizes: the
// floor lights start at 4 + 5 * 4 = 24, and the last field ends at 62 + 40 = 102. LoadEditorSector
// mirrors them.
void StoreEditorSector(uint8_t* p, const EditorSector& s) {
    p[0] = s.floor_shape;
    p[1] = s.ceiling_shape;
    std::memcpy(p + 2, s.reserved_a, 2);
    for (int i = 0; i < 5; ++i) StoreU32(p + 4 + 4 * i, uint32_t(s.floor_textures[i]));
    std::memcpy(p + 24, s.floor_lights, 5);
    for (int i = 0; i < 5; ++i) StoreU32(p + 29 + 4 * i, uint32_t(s.ceiling_textures[i]));
    std::memcpy(p + 49, s.ceiling_lights, 5);
    std::memcpy(p + 54, s.reserved_b, 4);
    StoreU32(p + 58, uint32_t(s.portal_mark));
    std::memcpy(p + 62, s.reserved_c, 40);
}

void LoadEditorSector(const uint8_t* p, EditorSector& s) {
    s.floor_shape = p[0];
    s.ceiling_shape = p[1];
    std::memcpy(s.reserved_a, p + 2, 2);
    for (int i = 0; i < 5; ++i) s.floor_textures[i] = int32_t(LoadU32(p + 4 + 4 * i));
    std::memcpy(s.floor_lights, p + 24, 5);
    for (int i = 0; i < 5; ++i) s.ceiling_textures[i] = int32_t(LoadU32(p + 29 + 4 * i));
    std::memcpy(s.ceiling_lights, p + 49, 5);
    std::memcpy(s.reserved_b, p + 54, 4);
    s.portal_mark = int32_t(LoadU32(p + 58));
    std::memcpy(s.reserved_c, p + 62, 40);
}

void StorePortalView(uint8_t* p, const PortalView& v) {
    p[0] = v.side;
    p[1] = v.reserved;
    StoreU16(p + 2, v.room);
    StoreU32(p + 4, uint32_t(v.width));
    StoreU32(p + 8, uint32_t(v.length));
    StoreU32(p + 12, uint32_t(v.row));
    StoreU32(p + 16, uint32_t(v.column));
}

void LoadPortalView(const uint8_t* p, PortalView& v) {
    v.side = p[0];
    v.reserved = p[1];
    v.room = LoadU16(p + 2);
    v.width = int32_t(LoadU32(p + 4));
    v.length = int32_t(LoadU32(p + 8));
    v.row = int32_t(LoadU32(p + 12));
    v.column = int32_t(LoadU32(p + 16));
}

// Must add up to what PutRoom writes. The 4 is the view count; a 10 x 10 grid adds 100 * (8 + 102)
// = 11000 sector bytes.
std::size_t RoomBlockSize(const EditorRoom& room) {
    return kProjectRoomFixedSize + kSectorFileSize * std::size_t(room.sector_count()) + 4 +
           kPortalViewFileSize * std::size_t(room.num_portal_views) + kClosingZeros;
}

// Each count is written before the array it sizes, so a reader knows how far to go. The counts
// must lie within the table capacities, since the loops index the tables by them.
void PutRoom(ByteWriter& w, const EditorRoom& room) {
    w.i32(room.pos_x);
    w.i32(room.pos_z);
    PutString(w, room.name);
    w.u8(room.pos_y);
    w.u8(room.height);
    PutTextures16(w, room.default_floor_wall_texture, 4);
    PutTextures16(w, &room.default_floor_texture, 1);
    PutTextures16(w, room.default_ceiling_wall_texture, 4);
    PutTextures16(w, &room.default_ceiling_texture, 1);
    w.u8(room.ambient_light);
    w.i32(room.room_ambient);
    w.u8(room.water);
    w.u8(room.wind);
    w.u8(room.swamp);
    w.u8(room.sky);
    w.bytes(room.reserved_flags, 2);
    w.u16(room.num_z_sectors);
    w.u16(room.num_x_sectors);
    const int n = room.sector_count();
    uint8_t* p = w.grow(kSectorFileSize * std::size_t(n));
    for (int i = 0; i < n; ++i, p += kTrSectorFileSize) StoreTrSector(p, room.tr_sectors[i]);
    for (int i = 0; i < n; ++i, p += kEditorSectorFileSize) StoreEditorSector(p, room.sectors[i]);
    w.i32(room.num_portal_views);
    p = w.grow(kPortalViewFileSize * std::size_t(room.num_portal_views));
    for (int i = 0; i < room.num_portal_views; ++i, p += kPortalViewFileSize) StorePortalView(p, room.portal_views[i]);
    w.zeros(kClosingZeros);
}

// Reads a room block whose counts were checked by CheckLayout.
void GetRoom(ByteReader& r, EditorRoom& room) {
    room.pos_x = r.i32();
    room.pos_z = r.i32();
    GetString(r, room.name);
    room.pos_y = r.u8();
    room.height = r.u8();
    GetTextures16(r, room.default_floor_wall_texture, 4);
    GetTextures16(r, &room.default_floor_texture, 1);
    GetTextures16(r, room.default_ceiling_wall_texture, 4);
    GetTextures16(r, &room.default_ceiling_texture, 1);
    room.ambient_light = r.u8();
    room.room_ambient = r.i32();
    room.water = r.u8();
    room.wind = r.u8();
    room.swamp = r.u8();
    room.sky = r.u8();
    r.bytes(room.reserved_flags, 2);
    room.num_z_sectors = r.u16();
    room.num_x_sectors = r.u16();
    const int n = room.sector_count();
    const uint8_t* p = r.take(kSectorFileSize * std::size_t(n));
    // Only the first n slots are filled; the rest stay zero from the ClearProject in Decode.
    for (int i = 0; i < n; ++i, p += kTrSectorFileSize) LoadTrSector(p, room.tr_sectors[i]);
    for (int i = 0; i < n; ++i, p += kEditorSectorFileSize) LoadEditorSector(p, room.sectors[i]);
    room.num_portal_views = r.i32();
    p = r.take(kPortalViewFileSize * std::size_t(room.num_portal_views));
    for (int i = 0; i < room.num_portal_views; ++i, p += kPortalViewFileSize) LoadPortalView(p, room.portal_views[i]);
    r.skip(kClosingZeros);
}

// Versions below 5 have no script_file_path, which takes 1 length byte and 100 characters.
std::size_t HeaderSize(int version) { return version >= 5 ? kProjectHeaderSize : kProjectHeaderSize - 101; }

// Walks the file's room blocks and refuses counts beyond the capacities or a file cut short,
// before anything is written into a project.
void CheckLayout(ByteReader r, int version) {
    // The reader is a copy, so this walk leaves the caller's position at the start. The header
    // ends with the two bytes read next.
    r.skip(HeaderSize(version) - 2);
    const int current_room = r.u8();
    const int room_count = r.u8();
    if (room_count > kMaxRooms)
        r.fail("too many rooms: " + std::to_string(room_count) + " (at most " + std::to_string(kMaxRooms) + ")");
    // 0 passes, as current() maps it to slot 1; a value above 128 would make current() index past
    // the rooms.
    if (current_room > kMaxRooms)
        r.fail("current room " + std::to_string(current_room) + " is beyond the " + std::to_string(kMaxRooms) +
               " rooms a project holds");
    for (int i = 1; i <= room_count; ++i) {
        // The fixed part ends with the two 16-bit grid counts, so stopping 4 bytes short lands on
        // them.
        r.skip(kProjectRoomFixedSize - 4);
        const int nz = r.u16();
        const int nx = r.u16();
        // u16 × u16 does not fit an int: multiply in 64 bits.
        const std::int64_t cells = std::int64_t(nz) * nx;
        if (cells > kMaxSectors)
            r.fail("room " + std::to_string(i) + ": sector grid " + std::to_string(nz) + " x " + std::to_string(nx) +
                   " is too large (at most " + std::to_string(kMaxSectors) + " sectors)");
        r.skip(kSectorFileSize * std::size_t(cells));
        const int32_t views = r.i32();
        // The sign matters, because a negative count would turn into a huge size in the skip
        // below.
        if (views < 0 || views > kMaxPortalViews)
            r.fail("room " + std::to_string(i) + ": " + std::to_string(views) + " portal views (at most " +
                   std::to_string(kMaxPortalViews) + ")");
        r.skip(kPortalViewFileSize * std::size_t(views) + kClosingZeros);
    }
    r.skip(kClosingZeros);
}

// Fills a project from a file whose layout was checked.
void Decode(ByteReader& r, int version, EditorProject& p) {
    ClearProject(p);
    r.skip(kMagicSize + 1);
    GetString(r, p.level_description);
    GetString(r, p.level_comment);
    GetString(r, p.base_level_path);
    GetString(r, p.items_file_path);
    GetString(r, p.meshes_file_path);
    if (version >= 5) GetString(r, p.script_file_path);
    GetString(r, p.output_level_path);
    p.current_room = r.u8();
    p.room_count = r.u8();
    for (int i = 0; i < p.room_count; ++i) GetRoom(r, p.rooms[i]);
    p.lighting_flags = r.u8();
    p.occlusion_percent = r.u8();
    r.skip(kClosingZeros - 2);
}

bool MagicMatches(const uint8_t* magic) {
    return magic[0] == 16 && std::memcmp(magic + 1, kProjectMagic, 16) == 0;
}

// Reads the file and its magic and version; the version needs the byte after the magic.
struct ProjectBytes {
    std::vector<uint8_t> data;
    bool magic_ok = false;
    int version = 0;
};

ProjectBytes ReadHeader(std::vector<uint8_t> data, const std::string& path) {
    ProjectBytes b;
    b.data = std::move(data);
    ByteReader r(b.data, path);
    const uint8_t* magic = r.take(kMagicSize);
    b.version = r.u8();
    b.magic_ok = MagicMatches(magic);
    return b;
}

// A refused layout leaves p as it was, because Decode is the first to write to it.
void DecodeChecked(const ProjectBytes& b, const std::string& path, EditorProject& p) {
    ByteReader r(b.data, path);
    CheckLayout(r, b.version);
    Decode(r, b.version, p);
}

}  // namespace

// Equal bytes give equal values, but std::hash promises this only within one run of the program,
// so do not store the value. Different bytes may share one.
uint64_t BytesFingerprint(const std::vector<uint8_t>& bytes) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Covers what a save would write, including current_room and the bytes behind each text, but no
// room past room_count.
uint64_t ProjectFingerprint(const EditorProject& project) { return BytesFingerprint(EncodeProject(project)); }

std::vector<uint8_t> EncodeProject(const EditorProject& p) {
    ByteWriter w;
    std::size_t size = kProjectHeaderSize + kClosingZeros;
    for (int i = 0; i < p.room_count; ++i) size += RoomBlockSize(p.rooms[i]);
    w.reserve(size);
    w.u8(16);
    w.bytes(kProjectMagic, 16);
    w.u8(kProjectVersion);
    PutString(w, p.level_description);
    PutString(w, p.level_comment);
    PutString(w, p.base_level_path);
    PutString(w, p.items_file_path);
    PutString(w, p.meshes_file_path);
    PutString(w, p.script_file_path);
    PutString(w, p.output_level_path);
    w.u8(p.current_room);
    w.u8(p.room_count);
    for (int i = 0; i < p.room_count && i < kMaxRooms; ++i) PutRoom(w, p.rooms[i]);
    // The build's lighting, all 0 (as the closing bytes always were) while it is as a new
    // project has it.
    w.u8(p.lighting_flags);
    w.u8(p.occlusion_percent);
    w.zeros(kClosingZeros - 2);
    return std::move(w.data());
}

std::vector<uint8_t> WriteProjectImage(const EditorProject& image, const std::string& path) {
    std::vector<uint8_t> bytes = EncodeProject(image);
    WriteFileReplacing(path, bytes, WriteSync::kDurable);
    return bytes;
}

ProjectReadResult ReadProjectImage(const std::string& path, EditorProject& image) {
    return ReadProjectBytes(ReadWholeFile(path), path, image);
}

// The magic is judged before the version, so a foreign file is not reported as too old. Both
// refusals leave image as it was.
ProjectReadResult ReadProjectBytes(std::vector<uint8_t> bytes, const std::string& path, EditorProject& image) {
    ProjectBytes b = ReadHeader(std::move(bytes), path);
    if (!b.magic_ok) return ProjectReadResult::NotProjectFile;
    if (b.version <= 3) return ProjectReadResult::TooOld;
    DecodeChecked(b, path, image);
    return ProjectReadResult::Read;
}

// Here the version is judged first: a file whose eighteenth byte is 3 or lower counts as OldFormat
// even when its magic does not match.
OpenResult OpenProject(const std::string& path, EditorProject& project) {
    ProjectBytes b = ReadHeader(ReadWholeFile(path), path);
    if (b.version <= 3) return OpenResult::OldFormat;
    if (!b.magic_ok) return OpenResult::NotProjectFile;
    DecodeChecked(b, path, project);
    return OpenResult::Opened;
}

}  // namespace vm
