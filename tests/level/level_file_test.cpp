/*
 * Checks reading and writing of level files of four kinds against fixtures built in memory.
 * MakeLevelFixture supplies the bytes and the offset of each named count; LoadFixture writes them
 * to a file and loads it, and the tests compare the tables, write the level back or damage the
 * bytes at a known offset. Unknown versions and missing files come back as result codes, while
 * short or oversized data throws a FileError that names the file. Loading clears the record first,
 * and a refused save leaves an existing file as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "level/level_file.h"
#include "project/binio.h"
#include "support/level_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

// A file name of the fixture's kind.
std::string NameOf(int kind) {
    // Kinds 1 and 2 share one version word, so the extension must tell them apart. Kinds 3 and 4
    // differ by the version in the bytes and could share a name.
    switch (kind) {
        case 1: return "level.phd";
        case 2: return "level.tub";
        case 3: return "level.tr2";
        default: return "level3.tr2";
    }
}

// Keeps the input beside the level read from it, so a test can compare against the bytes or change
// them and load again.
struct Loaded {
    LevelPtr level = NewLevel();
    test::LevelFixture fixture;
    std::string path;
};

Loaded LoadFixture(const test::TempDir& dir, int kind) {
    Loaded l;
    l.fixture = test::MakeLevelFixture(kind);
    l.path = dir.file(NameOf(kind));
    WriteFileReplacing(l.path, l.fixture.bytes);
    // A failed load is reported here but does not stop the caller, since a function that returns a
    // value cannot use ASSERT.
    EXPECT_EQ(LoadLevel(l.path, *l.level), kLevelDone);
    return l;
}

// Compares the first n bytes with the pattern the fixture wrote for this tag. A smaller n serves
// tables that a kind fills only in part. ASSERT leaves only this helper at the first wrong byte,
// so the calling test goes on.
template <std::size_t N>
void ExpectFilled(const TrBytes<N>& bytes, int tag, std::size_t n = N) {
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(bytes[i], test::Fill(tag, i)) << "tag " << tag << " byte " << i;
}

class EveryKind : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Level, EveryKind, testing::Values(1, 2, 3, 4));

TEST_P(EveryKind, ReadsEveryTableFromItsPlace) {
    const int kind = GetParam();
    // Kinds 3 and 4 have the larger forms: 16-bit pages, second lighting, longer lights, vertices
    // and entities, and all zone arrays. Their boxes are the smaller form, and they carry no
    // samples.
    const bool wide = kind >= 3;
    test::TempDir dir;
    Loaded l = LoadFixture(dir, kind);
    const TrLevel& lv = *l.level;

    EXPECT_EQ(lv.kind, kind);
    EXPECT_EQ(lv.marker.str(), "Vorlund");
    EXPECT_EQ(lv.num_textiles, 1u);
    EXPECT_EQ(lv.textile_bytes, 65536);
    ASSERT_EQ(lv.textile8.size(), 65536u);
    // The last byte of the page is right only if the whole page was read from the right place.
    EXPECT_EQ(lv.textile8.data()[65535], test::Fill(3, 65535));
    // One page takes 65536 bytes with one byte per pixel and twice that, 131072, with two.
    EXPECT_EQ(lv.textile16.size(), wide ? 131072u : 0u);
    if (wide) {
        EXPECT_EQ(lv.textile16.data()[131071], test::Fill(4, 131071));
    }
    EXPECT_EQ(lv.pages_trailer, 0x01020304u);

    // The palette is found wherever the kind keeps it.
    ExpectFilled(lv.palette, 1);
    if (wide) ExpectFilled(lv.palette16, 2);

    ASSERT_EQ(lv.num_rooms, 2);
    // The expected values depend on r, so a room read from the wrong place or stored in the wrong
    // slot shows.
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        const TrRoom& room = lv.rooms[r];
        EXPECT_EQ(room.x, 1024 * (r + 1));
        EXPECT_EQ(room.z, 2048 * (r + 1));
        EXPECT_EQ(room.y_top, -3072 - r);
        ASSERT_EQ(room.num_vertices, test::FixtureVertexCount(r));
        for (int i = 0; i < room.num_vertices; ++i) {
            const TrVertex8& v8 = room.vertices8[i];
            // Every vertex is stored in both forms whatever the file holds, so code using either
            // one finds the same position and lighting.
            const TrVertex12& v12 = room.vertices12[i];
            EXPECT_EQ(v8.x, test::FixtureVertexX(r, i));
            EXPECT_EQ(v8.y, test::FixtureVertexY(r, i));
            EXPECT_EQ(v8.z, test::FixtureVertexZ(r, i));
            EXPECT_EQ(v8.lighting, test::FixtureLighting(r, i));
            EXPECT_EQ(v12.x, v8.x);
            EXPECT_EQ(v12.y, v8.y);
            EXPECT_EQ(v12.z, v8.z);
            EXPECT_EQ(v12.lighting, v8.lighting);
            // A Tomb Raider 1 vertex gets the fixed attributes and second lighting.
            EXPECT_EQ(v12.attributes, wide ? test::FixtureAttributes(r, i) : 0x0010);
            EXPECT_EQ(v12.lighting2, wide ? test::FixtureLighting2(r, i) : 0x3DEF);
        }
        ASSERT_EQ(room.num_rectangles, 1);
        EXPECT_EQ(room.rectangles[0].vertices[2], 2);
        EXPECT_EQ(room.rectangles[0].texture, 5 + r);
        ASSERT_EQ(room.num_triangles, 1);
        EXPECT_EQ(room.triangles[0].vertices[0], 2);
        EXPECT_EQ(room.triangles[0].texture, 7 + r);
        EXPECT_EQ(room.num_sprites, r);
        if (r == 1) {
            EXPECT_EQ(room.sprites[0].texture, 9);
        }
        ASSERT_EQ(room.num_portals, 1);
        // The two rooms lead to each other: room 0 names 1 and room 1 names 0.
        EXPECT_EQ(room.portals[0].adjoining_room, 1 - r);
        EXPECT_EQ(room.portals[0].normal.z, -1);
        EXPECT_EQ(room.portals[0].vertices[3].z, 100 * r + 11);
        ASSERT_EQ(room.num_z_sectors, 2);
        ASSERT_EQ(room.num_x_sectors, 3);
        // 2 * 3 = 6 sectors, so index 5 is the last one and is right only if the grid was read in
        // full.
        const TrSector& s5 = room.sectors[5];
        EXPECT_EQ(s5.floor_data_index, 45);
        EXPECT_EQ(s5.box_index, 55);
        EXPECT_EQ(s5.room_below, 255);
        EXPECT_EQ(s5.floor, -7);
        EXPECT_EQ(s5.room_above, r);
        EXPECT_EQ(s5.ceiling, -15);
        EXPECT_EQ(room.ambient, 0x1234 + 0x100 * r);
        EXPECT_EQ(room.ambient2, wide ? 0x5678 : 0);
        // Only kind 3 has a light mode in its file; for kind 4 the field must stay 0 although it
        // is wide too.
        EXPECT_EQ(room.light_mode, kind == 3 ? 3 : 0);
        ASSERT_EQ(room.num_lights, 1);
        // Lights and room statics go to a separate table for each entry size, so code that uses
        // them has to pick the table by kind.
        if (wide) ExpectFilled(room.lights24[0], 10 + r);
        else ExpectFilled(room.lights18[0], 10 + r);
        ASSERT_EQ(room.num_room_statics, 1);
        if (wide) ExpectFilled(room.room_statics20[0], 12 + r);
        else ExpectFilled(room.room_statics18[0], 12 + r);
        EXPECT_EQ(room.alternate_room, -1);
        EXPECT_EQ(room.flags, 0x0201);
        // Three more bytes end a room in kind 4 only; in the other kinds they must read as zeros.
        const TrBytes<3> extra = kind == 4 ? TrBytes<3>{0x0A, 0x0B, uint8_t(0x0C + r)} : TrBytes<3>{};
        EXPECT_EQ(room.tr3_extra, extra);
    }

    EXPECT_EQ(lv.num_floor_data, 3u);
    // The count takes 4 bytes and an entry 2, so entry 2 stands at 4 + 2 * 2 = 8 from the count.
    EXPECT_EQ(lv.floor_data[2], LoadU16(&l.fixture.bytes[l.fixture.offsets["num_floor_data"] + 8]));
    EXPECT_EQ(lv.num_mesh_pointers, 1u);
    EXPECT_EQ(lv.num_frames, 3u);
    ASSERT_EQ(lv.num_static_meshes, 1u);
    EXPECT_EQ(LoadU32(lv.static_meshes[0].data()), test::kFixtureStaticMesh);
    // The first 4 bytes hold the number checked above, and the fill pattern starts anew after
    // them, hence i - 4.
    for (std::size_t i = 4; i < 32; ++i) ASSERT_EQ(lv.static_meshes[0][i], test::Fill(30, i - 4)) << i;
    // Object textures: after the static meshes, or (Tomb Raider 3) after the animated textures.
    ASSERT_EQ(lv.num_object_textures, test::kFixtureObjectTextures);
    // An object texture takes 20 bytes, so the second one starts with byte 20 of the pattern.
    EXPECT_EQ(lv.object_textures[1][0], test::Fill(31, 20));
    EXPECT_EQ(lv.num_animated_textures, 2u);
    ASSERT_EQ(lv.num_cameras, 1u);
    ExpectFilled(lv.cameras[0], 34);

    ASSERT_EQ(lv.num_boxes, 2u);
    EXPECT_EQ(lv.num_zone_boxes, 2u);
    if (wide) {
        EXPECT_EQ(lv.boxes8[1].x_max, 8);
        EXPECT_EQ(lv.boxes8[1].true_floor, -512);
        EXPECT_EQ(lv.boxes8[1].overlap_index, 1);
        EXPECT_EQ(lv.boxes20[1].x_max, 0);  // boxes stay in the form of the file
    } else {
        // Here the edges are in world units, 1024 to a sector; the short form counts sectors. The
        // same edge is 8 * 1024 in this form and 8 in the other.
        EXPECT_EQ(lv.boxes20[1].z_min, 5 * 1024);
        EXPECT_EQ(lv.boxes20[1].x_max, 8 * 1024);
        EXPECT_EQ(lv.boxes20[1].overlap_index, 1);
        EXPECT_EQ(lv.boxes8[1].x_max, 0);
    }
    // Every zone array the file carries lands in its own slot; Tomb Raider 1 leaves four at 0.
    for (int z = 0; z < kZoneArrays; ++z) {
        // These six arrays are in the files of kinds 1 and 2. The value checked names its array:
        // for z = 4 it is 0x100 * 5 + 1 = 0x501, so swapped arrays are noticed.
        const bool carried = wide || z == 0 || z == 1 || z == 4 || z == 5 || z == 6 || z == 9;
        EXPECT_EQ(lv.zones[z][1], carried ? 0x100 * (z + 1) + 1 : 0) << "zone array " << z;
    }

    ASSERT_EQ(lv.num_entities, 2u);
    for (int e = 0; e < 2; ++e) {
        const TrEntity22& a = lv.entities22[e];
        // Like vertices, entities are filled in both forms. The second intensity exists only in
        // the long one and is 0 when the file has none.
        const TrEntity24& b = lv.entities24[e];
        EXPECT_EQ(a.type, 10 + e);
        EXPECT_EQ(a.room, e);
        EXPECT_EQ(a.x, 1000 * (e + 1));
        EXPECT_EQ(a.y, -2000 * (e + 1));
        EXPECT_EQ(a.z, 3000 * (e + 1));
        EXPECT_EQ(a.angle, 0x4000 + e);
        EXPECT_EQ(a.intensity, 0x1100 + e);
        EXPECT_EQ(a.flags, 0x3E00 + e);
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.z, a.z);
        EXPECT_EQ(b.angle, a.angle);
        EXPECT_EQ(b.intensity, a.intensity);
        EXPECT_EQ(b.intensity2, wide ? 0x2200 + e : 0);
        EXPECT_EQ(b.flags, a.flags);
    }

    ExpectFilled(lv.light_map, 40);
    ASSERT_EQ(lv.num_cinematic_frames, 1);
    ExpectFilled(lv.cinematic_frames[0], 41);
    ASSERT_EQ(lv.num_demo_data, 3);
    EXPECT_EQ(lv.demo_data[2], test::Fill(42, 2));
    ExpectFilled(lv.sound_map, 43, wide ? 740 : 512);
    if (!wide) {
        // Byte 512 is the first one past the shorter sound map, and it must not have been filled
        // from the data that follows.
        EXPECT_EQ(lv.sound_map[512], 0);
    }
    EXPECT_EQ(lv.num_sound_details, 1u);
    EXPECT_EQ(lv.sample_bytes, wide ? 0u : 5u);
    EXPECT_EQ(lv.samples.size(), wide ? 0u : 5u);
    if (!wide) {
        EXPECT_EQ(lv.samples.data()[4], test::Fill(45, 4));
    }
    ASSERT_EQ(lv.num_sample_indices, 2u);
    // Count and entries are both 4 bytes wide here, so entry 1 stands 4 + 4 = 8 bytes after the
    // count.
    EXPECT_EQ(lv.sample_indices[1], LoadU32(&l.fixture.bytes[l.fixture.offsets["num_sample_indices"] + 8]));
}

TEST_P(EveryKind, WritesTheBytesItRead) {
    const int kind = GetParam();
    test::TempDir dir;
    Loaded l = LoadFixture(dir, kind);
    const std::string out = dir.file("out-" + NameOf(kind));
    ASSERT_EQ(SaveLevel(*l.level, out), kLevelDone);
    // Byte equality covers every field the reader might drop or misplace. Since saving recomputes
    // each room's word count, it also needs the fixture to hold the right counts.
    EXPECT_EQ(ReadWholeFile(out), l.fixture.bytes);
}

TEST_P(EveryKind, ReadingTwiceGivesTheSameLevel) {
    const int kind = GetParam();
    test::TempDir dir;
    Loaded l = LoadFixture(dir, kind);
    const std::vector<uint8_t> first = EncodeLevel(*l.level, kind, l.path);
    // Loads into the record that is already filled: the second read must replace the tables and
    // blocks, not add to them.
    ASSERT_EQ(LoadLevel(l.path, *l.level), kLevelDone);
    EXPECT_EQ(EncodeLevel(*l.level, kind, l.path), first);
    EXPECT_EQ(l.level->textile8.size(), 65536u);
}

// The written kind follows the output name: a Tomb Raider 1 level written under a .tub name gets
// the Unfinished Business palette position, and the reverse.
TEST(LevelFile, TubNameMovesThePalette) {
    test::TempDir dir;
    const std::vector<uint8_t> tr1 = test::MakeLevelFixture(1).bytes;
    const std::vector<uint8_t> tub = test::MakeLevelFixture(2).bytes;
    // If both fixtures were equal, the comparisons below would pass without any palette being
    // moved.
    ASSERT_NE(tr1, tub);
    Loaded a = LoadFixture(dir, 1);
    ASSERT_EQ(SaveLevel(*a.level, dir.file("A.TUB")), kLevelDone);
    EXPECT_EQ(ReadWholeFile(dir.file("A.TUB")), tub);
    Loaded b = LoadFixture(dir, 2);
    ASSERT_EQ(SaveLevel(*b.level, dir.file("b.phd")), kLevelDone);
    EXPECT_EQ(ReadWholeFile(dir.file("b.phd")), tr1);
}

TEST(LevelFile, KindFromVersionAndName) {
    struct Case {
        uint32_t version;
        const char* path;
        int kind;
    };
    // The name matters only for version 0x20. There .TUB or .tub counts anywhere in the file name,
    // as in x.tub.phd, but not in mixed case and not in a folder, with either kind of slash. An
    // unknown version gives 0.
    const Case cases[] = {
        {0x20, "LEVEL.TUB", 2},       {0x20, "level.tub", 2},         {0x20, "level.Tub", 1},
        {0x20, "x.tub.phd", 2},       {0x20, "level.phd", 1},         {0x20, "dir.tub/level.phd", 1},
        {0x20, "C:\\x.TUB\\l.phd", 1}, {0x2D, "level.tub", 3},         {0xFF080038, "a.tr2", 4},
        {0xFF180038, "a.TUB", 4},     {0x21, "level.phd", 0},         {0, "level.tub", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelKind(c.version, c.path), c.kind) << c.path << " " << c.version;
}

// A room of 100 vertices, 80 rectangles and 10 triangles: 1044 words in a Tomb Raider 2 file,
// 844 in a Tomb Raider 1 file, whatever the record held before.
TEST(LevelFile, RecomputesRoomDataWords) {
    test::TempDir dir;
    struct Case {
        uint32_t version;
        const char* name;
        std::size_t words_offset;  // version, palettes, textile count, trailer, room count, x z y y
        uint32_t words;
    };
    // Four counts take 4 words, 80 rectangles of 5 words take 400 and 10 triangles of 4 take 40.
    // 100 vertices add 600 words at 12 bytes each or 400 at 8 bytes, which gives 1044 or 844. The
    // offsets come to 1822 with the palettes in front and to 30 without them.
    const Case cases[] = {
        {0x2D, "a.tr2", 4 + 768 + 1024 + 4 + 4 + 2 + 16, 1044},
        {0x20, "a.phd", 4 + 4 + 4 + 2 + 16, 844},
        {0x20, "a.tub", 4 + 4 + 4 + 2 + 16, 844},
        {0xFF080038, "b.tr2", 4 + 768 + 1024 + 4 + 4 + 2 + 16, 1044},
    };
    for (const Case& c : cases) {
        auto lv = NewLevel();
        lv->version = c.version;
        lv->num_rooms = 1;
        TrRoom& room = lv->rooms[0];
        // A wrong count on purpose: a writer that copied it instead of computing it would put 7 in
        // the file.
        room.num_data_words = 7;
        room.num_vertices = 100;
        room.num_rectangles = 80;
        room.num_triangles = 10;
        const std::string path = dir.file(c.name);
        ASSERT_EQ(SaveLevel(*lv, path), kLevelDone);
        const std::vector<uint8_t> bytes = ReadWholeFile(path);
        EXPECT_EQ(LoadU32(&bytes[c.words_offset]), c.words) << c.name;
        // The vertex count comes right after the 4-byte word count, so this also confirms that the
        // offset is the intended one.
        EXPECT_EQ(LoadU16(&bytes[c.words_offset + 4]), 100) << c.name;
        EXPECT_EQ(room.num_data_words, 7u);  // the record itself is not changed
        auto back = NewLevel();
        ASSERT_EQ(LoadLevel(path, *back), kLevelDone) << c.name;
        EXPECT_EQ(back->rooms[0].num_data_words, c.words);
        EXPECT_EQ(back->rooms[0].num_rectangles, 80);
    }
}

TEST(LevelFile, MissingFileAndUnknownVersionLeaveTheRecordCleared) {
    test::TempDir dir;
    Loaded l = LoadFixture(dir, 3);
    // Makes sure there is something to clear, or the zeros below would prove nothing.
    ASSERT_GT(l.level->num_rooms, 0);

    EXPECT_EQ(LoadLevel(dir.file("missing.tr2"), *l.level), kLevelNotFound);
    EXPECT_EQ(l.level->num_rooms, 0);
    EXPECT_EQ(l.level->num_textiles, 0u);
    EXPECT_EQ(l.level->kind, 0);
    EXPECT_EQ(l.level->marker.length, 0);
    EXPECT_EQ(l.level->textile8.size(), 0u);
    EXPECT_EQ(l.level->textile16.size(), 0u);

    // Filled again, because the failed load above has already emptied the record.
    ASSERT_EQ(LoadLevel(l.path, *l.level), kLevelDone);
    std::vector<uint8_t> odd = l.fixture.bytes;
    // The version is stored low byte first, so this changes 0x2D into 0x21, which belongs to no
    // kind.
    odd[0] = 0x21;
    WriteFileReplacing(dir.file("odd.phd"), odd);
    EXPECT_EQ(LoadLevel(dir.file("odd.phd"), *l.level), kLevelUnknownVersion);
    EXPECT_EQ(l.level->version, 0u);
    EXPECT_EQ(l.level->kind, 0);
    EXPECT_EQ(l.level->num_rooms, 0);
    EXPECT_EQ(l.level->rooms[0].num_vertices, 0);
    EXPECT_EQ(l.level->palette[0], 0);
    EXPECT_EQ(l.level->textile16.size(), 0u);
}

// Bytes in memory read as the same file would: the name decides Unfinished Business and names
// the file in errors.
TEST(LevelFile, ReadFromMemoryTakesTheKindFromTheName) {
    const std::vector<uint8_t> tr1 = test::MakeLevelFixture(kKindTr1).bytes;
    const std::vector<uint8_t> tub = test::MakeLevelFixture(kKindTub).bytes;
    struct Case {
        const char* name;
        const std::vector<uint8_t>& bytes;
        int kind;
    } cases[] = {{"level.phd", tr1, kKindTr1}, {"LEVEL.TUB", tub, kKindTub}, {"x/a.tub", tub, kKindTub},
                 {"a.tub/level.phd", tr1, kKindTr1}};
    // One record serves all cases, so each read also has to replace the kind and tables of the one
    // before.
    auto lv = NewLevel();
    for (const Case& c : cases) {
        ASSERT_EQ(ReadLevel(c.bytes, c.name, *lv), kLevelDone) << c.name;
        EXPECT_EQ(lv->kind, c.kind) << c.name;
        EXPECT_EQ(EncodeLevel(*lv, c.kind, c.name), c.bytes) << c.name;
    }
    // One byte less than the level needs; the end of the span has to be noticed just like the end
    // of a file.
    const std::span<const uint8_t> cut(tr1.data(), tr1.size() - 1);
    try {
        (void)ReadLevel(cut, "mem.phd", *lv);
        ADD_FAILURE() << "a short buffer was read";
    } catch (const FileError& e) {
        // No such file exists: the name given to ReadLevel is all the error has to go by.
        EXPECT_EQ(e.path(), "mem.phd");
    }
    std::vector<uint8_t> odd = tr1;
    odd[0] = 0x21;
    // An unknown version is a result, not an exception, and leaves the record empty as loading
    // from a file does.
    EXPECT_EQ(ReadLevel(odd, "odd.phd", *lv), kLevelUnknownVersion);
    EXPECT_EQ(lv->num_rooms, 0);
}

// A new read releases the heap blocks of the previous one, whatever the kinds.
TEST(LevelFile, HeapBlocksFollowTheLastRead) {
    test::TempDir dir;
    auto lv = NewLevel();
    const std::string tr2 = dir.file("a.tr2"), tr1 = dir.file("a.phd");
    WriteFileReplacing(tr2, test::MakeLevelFixture(3).bytes);
    WriteFileReplacing(tr1, test::MakeLevelFixture(1).bytes);
    // Kind 1 has samples but no 16-bit pages and kind 3 the reverse. Going from one to the other
    // and back shows that a block the new file lacks does not stay from the old one.
    ASSERT_EQ(LoadLevel(tr1, *lv), kLevelDone);
    EXPECT_EQ(lv->samples.size(), 5u);
    ASSERT_EQ(LoadLevel(tr2, *lv), kLevelDone);
    EXPECT_EQ(lv->samples.size(), 0u);
    EXPECT_EQ(lv->sample_bytes, 0u);
    EXPECT_EQ(lv->textile16.size(), 131072u);
    ASSERT_EQ(LoadLevel(tr1, *lv), kLevelDone);
    EXPECT_EQ(lv->textile16.size(), 0u);
    EXPECT_EQ(lv->samples.size(), 5u);
}

TEST(LevelFile, ShortFileEndsTheReadWithAnErrorNamingTheFile) {
    test::TempDir dir;
    const test::LevelFixture f = test::MakeLevelFixture(1);
    const std::size_t cuts[] = {
        2,                                             // inside the version word
        f.offsets.at("num_textiles") + 100,            // inside the page
        f.offsets.at("room1.num_vertices") + 5,        // inside a vertex
        f.offsets.at("num_entities") + 30,             // inside an item
        f.offsets.at("palette") + 767,                 // the palette's last byte missing
        f.bytes.size() - 1,                            // the last sample index cut
    };
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string path = dir.file("short.phd");
        WriteFileReplacing(path, f.bytes.data(), cut);
        auto lv = NewLevel();
        try {
            (void)LoadLevel(path, *lv);
            // Reached only if no exception came; the catch below takes nothing but FileError, so
            // another type would fail the test as well.
            ADD_FAILURE() << "a short file was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("unexpected end of file"), std::string::npos) << e.what();
        }
        // What was read stays, with counts that never exceed what was filled.
        if (cut > f.offsets.at("num_rooms")) {
            EXPECT_EQ(lv->marker.str(), "Vorlund");
            EXPECT_EQ(lv->num_textiles, 1u);
            EXPECT_EQ(lv->textile8.size(), 65536u);
        } else {
            // The cuts at 2 and inside the page end up here. The page count is set only once the
            // pages are read, so a page cut short leaves it at 0 with no block held.
            EXPECT_EQ(lv->num_textiles, 0u);
            EXPECT_EQ(lv->textile8.size(), 0u);
        }
        // The 5 bytes are the 2-byte vertex count and 3 bytes of the first vertex. The first room
        // is complete by then, while the second keeps a count of 0 although its count was in the
        // file.
        if (cut == f.offsets.at("room1.num_vertices") + 5) {
            EXPECT_EQ(lv->rooms[0].num_lights, 1);
            EXPECT_EQ(lv->rooms[1].num_vertices, 0);
        }
        // Only the last table is incomplete here, so the samples before it stay and the sample
        // indices count as none.
        if (cut == f.bytes.size() - 1) {
            EXPECT_EQ(lv->sample_bytes, 5u);
            EXPECT_EQ(lv->num_sample_indices, 0u);
        }
    }
}

// Counts beyond a table's capacity are refused with the file and the table named; the count is
// not taken, so nothing is written past the table.
TEST(LevelFile, CountsBeyondCapacityAreRefused) {
    test::TempDir dir;
    struct Case {
        int kind;
        const char* count;
        bool wide_count;  // 32-bit count
        uint32_t value;
        const char* message;
    };
    // Most values are one above the capacity. Names like room1 count from 0 but messages from 1,
    // hence room 2. Sectors are judged by their product, 1000 * 3 = 3000. 0x00120000 has its low
    // 16 bits at zero, so a count cut to 16 bits would pass as 0, and 0x40000 pages of 65536 bytes
    // exceed what 32 bits can hold.
    const Case cases[] = {
        {1, "num_rooms", false, 201, "table 'rooms' holds 201 entries, more than its capacity of 200"},
        {3, "room1.num_vertices", false, 2001, "room 2: table 'vertices' holds 2001 entries"},
        {1, "room0.num_rectangles", false, 3001, "room 1: table 'rectangles' holds 3001"},
        {4, "room0.num_triangles", false, 1251, "table 'triangles' holds 1251"},
        {2, "room0.num_sprites", false, 51, "table 'sprites'"},
        {1, "room1.num_portals", false, 21, "table 'portals'"},
        {3, "room0.num_z_sectors", false, 1000, "table 'sectors' holds 3000"},
        {4, "room1.num_lights", false, 16, "room 2: table 'lights' holds 16"},
        {3, "room0.num_room_statics", false, 51, "table 'room_statics'"},
        {1, "num_floor_data", true, 20002, "table 'floor_data'"},
        {2, "num_moveables", true, 0x00120000, "table 'moveables' holds 1179648"},
        {4, "num_object_textures", true, 3101, "table 'object_textures'"},
        {3, "num_boxes", true, 5001, "table 'boxes'"},
        {1, "num_overlaps", true, 15001, "table 'overlaps'"},
        {4, "num_entities", true, 301, "table 'entities'"},
        {1, "num_demo_data", false, 16001, "table 'demo_data'"},
        {2, "num_sample_indices", true, 256, "table 'sample_indices'"},
        {3, "num_textiles", true, 0x40000, "table 'textiles'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        test::LevelFixture f = test::MakeLevelFixture(c.kind);
        const std::size_t at = f.offsets.at(c.count);
        // The width has to match the field: 4 bytes written over a 2-byte count would also change
        // the data after it.
        if (c.wide_count) StoreU32(&f.bytes[at], c.value);
        else StoreU16(&f.bytes[at], uint16_t(c.value));
        const std::string path = dir.file(NameOf(c.kind));
        WriteFileReplacing(path, f.bytes);
        auto lv = NewLevel();
        try {
            (void)LoadLevel(path, *lv);
            ADD_FAILURE() << "an oversized table was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Looks at every table, not only the one refused, since code that walks the record after
        // the error relies on these counts. Entries with a capacity of 0 are passed over, as they
        // give no limit to compare with.
        for (const LevelTableCount& t : LevelTableCounts(*lv))
            if (t.capacity > 0) {
                EXPECT_LE(t.count, t.capacity) << t.name;
            }
    }
}

TEST(LevelFile, SaveWithUnknownVersionWritesNothing) {
    test::TempDir dir;
    const std::string path = dir.file("old.phd");
    WriteFileReplacing(path, std::vector<uint8_t>{1, 2, 3});
    auto lv = NewLevel();  // nothing loaded: version 0
    // The version decides the layout, so the save must be refused before the existing file is
    // replaced; the second call shows that no new file appears either.
    EXPECT_EQ(SaveLevel(*lv, path), kLevelUnknownVersion);
    EXPECT_EQ(ReadWholeFile(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(SaveLevel(*lv, dir.file("new.phd")), kLevelUnknownVersion);
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.phd")));
}

// A record the build left inconsistent is refused without touching the file under that name.
TEST(LevelFile, SaveRefusesCountsBeyondTheTables) {
    test::TempDir dir;
    struct Case {
        const char* name;
        void (*spoil)(TrLevel&);
        const char* message;
    };
    // Each function breaks one count of a valid level. The sectors case gives 2 * 600 = 1200 in
    // all. The last two stay within their tables but ask for more than the heap block holds: two
    // pages need 131072 bytes where there are 65536, and 6 sample bytes are claimed where there
    // are 5.
    const Case cases[] = {
        {"rooms", [](TrLevel& l) { l.num_rooms = 201; }, "table 'rooms' holds 201"},
        {"vertices", [](TrLevel& l) { l.rooms[1].num_vertices = 2001; }, "room 2: table 'vertices' holds 2001"},
        {"sectors", [](TrLevel& l) { l.rooms[0].num_x_sectors = 600; }, "room 1: table 'sectors' holds 1200"},
        {"zones", [](TrLevel& l) { l.num_zone_boxes = 5001; }, "table 'zones' holds 5001"},
        {"entities", [](TrLevel& l) { l.num_entities = 301; }, "table 'entities'"},
        {"pages", [](TrLevel& l) { l.num_textiles = 2; }, "block 'textile8' holds 65536 bytes"},
        {"samples", [](TrLevel& l) { l.sample_bytes = 6; }, "block 'samples' holds 5 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, so a count broken by the previous one cannot cause the
        // refusal.
        Loaded l = LoadFixture(dir, 1);
        const std::string out = dir.file("kept.phd");
        WriteFileReplacing(out, std::vector<uint8_t>{9, 9});
        c.spoil(*l.level);
        try {
            (void)SaveLevel(*l.level, out);
            ADD_FAILURE() << "an inconsistent level was written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), out);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The two old bytes are still there, so the counts were checked before anything was
        // written under that name.
        EXPECT_EQ(ReadWholeFile(out), (std::vector<uint8_t>{9, 9}));
    }
}

TEST(LevelFile, TellsLevelFilesByTheirFirstBytes) {
    test::TempDir dir;
    for (int kind = 1; kind <= 4; ++kind) {
        // The name has no extension, so only the content can give the answer.
        WriteFileReplacing(dir.file("l"), test::MakeLevelFixture(kind).bytes);
        EXPECT_TRUE(IsLevelFile(dir.file("l"))) << kind;
    }
    WriteFileReplacing(dir.file("p"), std::vector<uint8_t>{16, 'V', 'o', 'r', 'l'});
    EXPECT_FALSE(IsLevelFile(dir.file("p")));
    // Starts like a level of version 0x20 but ends after 2 of the version's 4 bytes; a file too
    // short for it is no level file.
    WriteFileReplacing(dir.file("s"), std::vector<uint8_t>{0x20, 0});
    EXPECT_FALSE(IsLevelFile(dir.file("s")));
    // A missing file gives false and not an exception, so callers can ask without checking first.
    EXPECT_FALSE(IsLevelFile(dir.file("missing")));
}

}  // namespace
}  // namespace vm
