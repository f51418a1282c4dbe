#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "project/binio.h"
#include "project/project_file.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

using test::FillRoom;
using test::TempDir;

uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) { return LoadU32(b.data() + at); }
uint16_t U16At(const std::vector<uint8_t>& b, std::size_t at) { return LoadU16(b.data() + at); }

// Goes through the disk, so the offset tests see what SaveProject really stored and not just what
// EncodeProject returns.
std::vector<uint8_t> SaveAndRead(const EditorProject& p, const std::string& path) {
    SaveProject(p, path);
    return ReadWholeFile(path);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) { WriteFileReplacing(path, bytes); }

// A project holding one marked room, to tell whether an open changed it.
ProjectPtr MarkedProject() {
    // Both a room and a header text are marked, because the texts come first in the file: a reader
    // that filled its target as it went would spoil the description long before it reached a room.
    auto p = NewProject();
    FillRoom(*p, 1, 2, 2, "keep me");
    p->level_description.set("before");
    return p;
}

void ExpectStillMarked(const EditorProject& p) {
    EXPECT_EQ(p.room_count, 1);
    EXPECT_EQ(p.room(1).name.str(), "keep me");
    EXPECT_EQ(p.level_description.str(), "before");
}

// 18 bytes of magic and version, 857 of texts, one byte each for current_room and room_count, and
// 40 closing zero bytes add up to 917.
TEST(ProjectFile, EmptyProjectIs917Bytes) {
    TempDir dir;
    auto p = NewProject();
    auto b = SaveAndRead(*p, dir.file("empty.vlt"));
    ASSERT_EQ(b.size(), 917u);
    // The magic is stored like the other texts, as a length byte and then its characters: 1 + 16
    // bytes, which puts the version at 17.
    EXPECT_EQ(b[0], 16);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 17), "Vorlund Vlt file");
    EXPECT_EQ(b[17], 5);
    EXPECT_EQ(b[875], 1) << "current_room";
    EXPECT_EQ(b[876], 0) << "room_count";
    for (std::size_t i = 877; i < 917; ++i) EXPECT_EQ(b[i], 0) << i;
}

// The build's lighting sits in the first two closing bytes: a file whose closing bytes are 0 (as
// every file before) reads as the default lighting, a project with it is written byte for byte as
// before, and a project's lighting comes back as saved.
TEST(ProjectFile, TheBuildsLightingKeepsToTheClosingBytes) {
    TempDir dir;
    auto p = NewProject();
    FillRoom(*p, 1, 3, 2, "lit");
    const std::vector<uint8_t> plain = SaveAndRead(*p, dir.file("plain.vlt"));
    for (std::size_t i = plain.size() - 40; i < plain.size(); ++i) ASSERT_EQ(plain[i], 0) << i;
    auto back = NewProject();
    ASSERT_EQ(OpenProject(dir.file("plain.vlt"), *back), OpenResult::Opened);
    EXPECT_EQ(back->lighting_flags, 0);
    EXPECT_EQ(back->occlusion_percent, 0);
    EXPECT_EQ(EncodeProject(*back), plain);

    p->lighting_flags = kLightingShadows | kLightingOcclusion;
    p->occlusion_percent = 35;
    const std::vector<uint8_t> lit = SaveAndRead(*p, dir.file("lit.vlt"));
    ASSERT_EQ(lit.size(), plain.size());
    EXPECT_EQ(lit[lit.size() - 40], kLightingShadows | kLightingOcclusion);
    EXPECT_EQ(lit[lit.size() - 39], 35);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end() - 40, lit.begin()));
    ASSERT_EQ(OpenProject(dir.file("lit.vlt"), *back), OpenResult::Opened);
    EXPECT_EQ(back->lighting_flags, kLightingShadows | kLightingOcclusion);
    EXPECT_EQ(back->occlusion_percent, 35);
    EXPECT_NE(ProjectFingerprint(*back), BytesFingerprint(plain));  // a change the unsaved mark sees
}

TEST(ProjectFile, HeaderTextsSitAtTheirOffsets) {
    TempDir dir;
    auto p = NewProject();
    p->level_description.set("desc");
    p->level_comment.set("comment");
    p->base_level_path.set("base.phd");
    p->items_file_path.set("a.itm");
    p->meshes_file_path.set("a.msh");
    p->script_file_path.set("a.scp");
    p->output_level_path.set("out.tr2");
    auto b = SaveAndRead(*p, dir.file("texts.vlt"));
    // A text takes its length byte and its full capacity however short it is, so the offsets are
    // fixed: 119 - 18 = 101 bytes for the description, 370 - 119 = 251 for the comment.
    struct Field {
        std::size_t offset;
        const char* text;
    };
    for (const Field& f : {Field{18, "desc"}, Field{119, "comment"}, Field{370, "base.phd"}, Field{471, "a.itm"},
                           Field{572, "a.msh"}, Field{673, "a.scp"}, Field{774, "out.tr2"}}) {
        const std::size_t n = std::strlen(f.text);
        EXPECT_EQ(b[f.offset], n) << f.text;
        EXPECT_EQ(std::string(b.begin() + f.offset + 1, b.begin() + f.offset + 1 + n), f.text);
    }
}

// The room adds 12047 - 917 = 11130 bytes: 86 of fixed fields, 100 sectors at 110 bytes each, 4
// for the number of portal views and 40 closing bytes.
TEST(ProjectFile, OneTenByTenRoomIs12047BytesWithFieldsInPlace) {
    TempDir dir;
    auto p = NewProject();
    EditorRoom& r = FillRoom(*p, 1, 10, 10, "Room #1");
    r.default_floor_wall_texture[2] = -1;
    r.sectors[0].ceiling_textures[0] = 0x11223344;
    r.sectors[0].ceiling_textures[4] = -2;
    r.tr_sectors[99].floor_data_index = 0xBEEF;
    auto b = SaveAndRead(*p, dir.file("one.vlt"));
    ASSERT_EQ(b.size(), 12047u);
    const std::size_t room = 877;
    EXPECT_EQ(int32_t(U32At(b, room + 0)), 101);
    EXPECT_EQ(int32_t(U32At(b, room + 4)), 89);
    EXPECT_EQ(b[room + 8], 7);
    EXPECT_EQ(std::string(b.begin() + room + 9, b.begin() + room + 16), "Room #1");
    EXPECT_EQ(b[room + 49], 32);
    EXPECT_EQ(b[room + 50], 3);
    EXPECT_EQ(U16At(b, room + 51), 10);
    EXPECT_EQ(U16At(b, room + 55), 0xFFFF) << "-1 is stored in 16 bits";
    EXPECT_EQ(U16At(b, room + 59), 14);
    EXPECT_EQ(U16At(b, room + 61), 20);
    EXPECT_EQ(U16At(b, room + 69), 24);
    EXPECT_EQ(b[room + 71], 16);
    EXPECT_EQ(U32At(b, room + 72), 16u);
    EXPECT_EQ(b[room + 76], 1) << "water";
    EXPECT_EQ(U16At(b, room + 82), 10);
    EXPECT_EQ(U16At(b, room + 84), 10);
    EXPECT_EQ(U16At(b, room + 86 + 8 * 99), 0xBEEF) << "last TrSector";
    EXPECT_EQ(U16At(b, room + 86 + 2), 0xFFFF) << "box_index";
    // The 100 TrSector records of 8 bytes come first as one block, 800 bytes, and the editor's
    // sectors of 102 bytes follow as another. Together they take 11000 bytes, which is where the
    // number of portal views is looked for below.
    const std::size_t sector0 = room + 86 + 800;
    EXPECT_EQ(U32At(b, sector0 + 4), 0u) << "floor texture slot 0";
    EXPECT_EQ(U32At(b, sector0 + 29), 0x11223344u) << "ceiling textures start unaligned at byte 29";
    EXPECT_EQ(int32_t(U32At(b, sector0 + 45)), -2);
    EXPECT_EQ(b[sector0 + 49], 7) << "ceiling light slot 0";
    EXPECT_EQ(U32At(b, room + 86 + 11000), 0u) << "num_portal_views";
    // With no portal views, the 40 closing bytes of the room and the 40 of the file lie side by
    // side.
    for (std::size_t i = 12047 - 80; i < 12047; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(ProjectFile, RoundTripKeepsEveryRoomValue) {
    TempDir dir;
    auto p = NewProject();
    p->level_comment.set("zażółć gęślą");
    FillRoom(*p, 1, 10, 10, "first");
    // 31 x 31 is the largest grid the file may hold and the view list is filled to its limit. A
    // third room follows, so a wrong length in this one would shift everything read after it.
    EditorRoom& r2 = FillRoom(*p, 2, 31, 31, "second");
    for (int i = 0; i < kMaxPortalViews; ++i) test::AddView(r2, uint8_t(1 + i % 6), 1, 2, 3, 4 + i, 5);
    // Sector 960 is the last of the 961. Reserved bytes are set here and on the next line because
    // they have to survive a save as well, although the editor shows no use of them in these
    // tests.
    r2.sectors[960].reserved_c[39] = 0xAB;
    r2.reserved_flags[1] = 9;
    EditorRoom& r3 = FillRoom(*p, 3, 1, 1, "tiny");
    r3.default_ceiling_texture = -1;
    p->current_room = 2;
    SaveProject(*p, dir.file("rt.vlt"));

    auto q = NewProject();
    ASSERT_EQ(OpenProject(dir.file("rt.vlt"), *q), OpenResult::Opened);
    EXPECT_EQ(q->level_comment.str(), p->level_comment.str());
    EXPECT_EQ(q->current_room, 2);
    ASSERT_EQ(q->room_count, 3);
    EXPECT_TRUE(test::SameRoom(q->room(1), p->room(1)));
    EXPECT_TRUE(test::SameRoom(q->room(2), p->room(2)));
    EXPECT_EQ(q->room(3).default_ceiling_texture, -1) << "\"no texture\" survives a save";
    EXPECT_EQ(q->room(3).sectors[0].ceiling_textures[3], p->room(3).sectors[0].ceiling_textures[3]);
    EXPECT_EQ(EncodeProject(*q).size(), EncodeProject(*p).size());
}

TEST(ProjectFile, TextBytesBehindTheLengthAreWrittenAsInMemory) {
    TempDir dir;
    auto p = NewProject();
    p->base_level_path.set("longer-name.phd");
    // The shorter text replaces 5 of the 15 characters, and the ten behind it, "r-name.phd", stay
    // in memory. The file carries them too, so clearing the rest of a text before writing would
    // change the bytes.
    p->base_level_path.set("a.phd");
    auto b = SaveAndRead(*p, dir.file("t.vlt"));
    EXPECT_EQ(b[370], 5);
    EXPECT_EQ(std::string(b.begin() + 371, b.begin() + 386), "a.phdr-name.phd");
}

// A version 4 file: version 5 bytes without the script field.
std::vector<uint8_t> AsVersion4(std::vector<uint8_t> b) {
    b[17] = 4;
    // The field is 774 - 673 = 101 bytes, length byte included. Everything behind it moves down,
    // so the output path starts at 673 in a version 4 file.
    b.erase(b.begin() + 673, b.begin() + 774);
    return b;
}

TEST(ProjectFile, Version4HasNoScriptFieldAndIsSavedAsVersion5) {
    TempDir dir;
    auto p = NewProject();
    p->script_file_path.set("dropped.scp");
    p->output_level_path.set("out.phd");
    FillRoom(*p, 1, 3, 4, "r");
    WriteBytes(dir.file("v4.vlt"), AsVersion4(EncodeProject(*p)));

    auto q = NewProject();
    ASSERT_EQ(OpenProject(dir.file("v4.vlt"), *q), OpenResult::Opened);
    EXPECT_EQ(q->script_file_path.str(), "");
    EXPECT_EQ(q->output_level_path.str(), "out.phd");
    EXPECT_TRUE(test::SameRoom(q->room(1), p->room(1)));
    auto again = EncodeProject(*q);
    // The version that was read is not remembered: encoding writes 5 and puts the script field
    // back, empty, so the size equals that of the source project again.
    EXPECT_EQ(again[17], 5);
    EXPECT_EQ(again.size(), EncodeProject(*p).size());
}

TEST(ProjectFile, VersionsAboveFiveReadAsFive) {
    TempDir dir;
    auto p = NewProject();
    p->script_file_path.set("s.scp");
    auto b = EncodeProject(*p);
    // Only the version byte changes and the layout stays that of version 5, so a reader that
    // skipped the script field here would lose the text checked below.
    b[17] = 9;
    WriteBytes(dir.file("v9.vlt"), b);
    auto q = NewProject();
    ASSERT_EQ(ReadProjectImage(dir.file("v9.vlt"), *q), ProjectReadResult::Read);
    EXPECT_EQ(q->script_file_path.str(), "s.scp");
}

TEST(ProjectFile, OldVersionsAndWrongMagic) {
    TempDir dir;
    auto good = EncodeProject(*NewProject());
    struct Case {
        const char* name;
        uint8_t version;
        bool magic_ok;
        OpenResult open;
        ProjectReadResult image;
    };
    // The two readers judge in a different order. For OpenProject a version below 4 decides first,
    // so a bad magic still gives OldFormat. For ReadProjectImage the magic decides first, so the
    // same bytes give NotProjectFile, and TooOld needs a good magic.
    const Case cases[] = {
        {"v1 bad magic", 1, false, OpenResult::OldFormat, ProjectReadResult::NotProjectFile},
        {"v3 bad magic", 3, false, OpenResult::OldFormat, ProjectReadResult::NotProjectFile},
        {"v2 good magic", 2, true, OpenResult::OldFormat, ProjectReadResult::TooOld},
        {"v3 good magic", 3, true, OpenResult::OldFormat, ProjectReadResult::TooOld},
        {"v5 bad magic", 5, false, OpenResult::NotProjectFile, ProjectReadResult::NotProjectFile},
        {"v4 bad magic", 4, false, OpenResult::NotProjectFile, ProjectReadResult::NotProjectFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old file's header only: nothing past the version byte may be needed.
        std::vector<uint8_t> b(good.begin(), good.begin() + 18);
        // From version 4 on the whole file is written, so that the refusal can come from the magic
        // and not from missing bytes.
        if (c.version >= 4) b = good;
        b[17] = c.version;
        // Byte 5 lies inside the magic text, which fills bytes 1 to 16.
        if (!c.magic_ok) b[5] = 'x';
        const std::string path = dir.file(std::string(c.name) + ".vlt");
        WriteBytes(path, b);
        auto p = MarkedProject();
        EXPECT_EQ(OpenProject(path, *p), c.open);
        ExpectStillMarked(*p);
        EXPECT_EQ(ReadProjectImage(path, *p), c.image);
        ExpectStillMarked(*p);
    }
}

TEST(ProjectFile, CountsBeyondCapacityAreRefusedAndNothingChanges) {
    TempDir dir;
    auto src = NewProject();
    FillRoom(*src, 1, 2, 3, "r");
    const auto good = EncodeProject(*src);
    const std::size_t room = 877;
    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The bytes are little-endian and overwrite a count in place. The two 16-bit grid counts start
    // at room + 82. The 2 x 3 room has 6 sectors of 8 + 102 = 110 bytes, so its number of views
    // sits at room + 86 + 660. 65535 x 65535 is 4294836225, more than 32 bits signed can hold, so
    // a product taken in int could slip under the limit.
    const Case cases[] = {
        {"rooms", 876, {129}, "too many rooms: 129"},
        {"current room", 875, {200}, "current room 200"},
        {"grid", room + 82, {32, 0, 33, 0}, "sector grid 32 x 33 is too large"},
        {"grid past int", room + 82, {0xFF, 0xFF, 0xFF, 0xFF}, "sector grid 65535 x 65535 is too large"},
        {"views", room + 86 + 6 * 110, {21, 0, 0, 0}, "21 portal views"},
        {"negative views", room + 86 + 6 * 110, {0xFF, 0xFF, 0xFF, 0xFF}, "-1 portal views"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = good;
        std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + c.offset);
        const std::string path = dir.file(std::string(c.name) + ".vlt");
        WriteBytes(path, b);
        auto p = MarkedProject();
        try {
            OpenProject(path, *p);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            // The text matters: an oversized count would also make the reader run out of bytes,
            // and the message tells the capacity check from that later error.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        ExpectStillMarked(*p);
        EXPECT_THROW(ReadProjectImage(path, *p), FileError);
        ExpectStillMarked(*p);
    }
}

TEST(ProjectFile, TruncatedFileIsAnErrorNamingTheFile) {
    TempDir dir;
    auto src = NewProject();
    FillRoom(*src, 1, 4, 4, "r");
    test::AddView(src->room(1), 1, 1, 1, 1, 2, 3);
    const auto good = EncodeProject(*src);
    // The cuts fall in the magic (10), in the texts (500), right before the one room that
    // room_count announces (877), in that room's first TrSector record (bytes 86 to 93 of the
    // room) and near the end. A file short of just one closing byte is refused too.
    for (std::size_t cut : {std::size_t(10), std::size_t(500), std::size_t(877), std::size_t(877 + 90),
                            good.size() - 60, good.size() - 1}) {
        SCOPED_TRACE(cut);
        const std::string path = dir.file("cut.vlt");
        WriteBytes(path, std::vector<uint8_t>(good.begin(), good.begin() + cut));
        auto p = MarkedProject();
        try {
            OpenProject(path, *p);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(e.reason().find("unexpected end of file"), std::string::npos) << e.what();
        }
        ExpectStillMarked(*p);
    }
}

// Bytes in memory read as the same file: the project comes back, a cut one is refused under the
// given name and changes nothing.
TEST(ProjectFile, ReadFromMemory) {
    auto src = NewProject();
    FillRoom(*src, 1, 3, 5, "mem");
    const auto good = EncodeProject(*src);
    auto p = MarkedProject();
    ASSERT_EQ(ReadProjectBytes(good, "mem.vlt", *p), ProjectReadResult::Read);
    // Equal bytes also prove that nothing of the marked project is left, such as its description
    // "before".
    EXPECT_EQ(EncodeProject(*p), good);
    // The read above replaced the marks, so the refusal needs a newly marked target.
    p = MarkedProject();
    try {
        ReadProjectBytes(std::vector<uint8_t>(good.begin(), good.end() - 1), "mem.vlt", *p);
        ADD_FAILURE() << "not refused";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), "mem.vlt");
    }
    ExpectStillMarked(*p);
}

TEST(ProjectFile, MissingFileIsAnErrorNamingTheFile) {
    TempDir dir;
    auto p = MarkedProject();
    const std::string path = dir.file("nothing.vlt");
    try {
        OpenProject(path, *p);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
    }
    ExpectStillMarked(*p);
}

TEST(ProjectFile, SaveReplacesTheFileAndLeavesNoTemporaryFiles) {
    TempDir dir;
    const std::string path = dir.file("p.vlt");
    auto p = NewProject();
    SaveProject(*p, path);
    FillRoom(*p, 1, 5, 5, "r");
    SaveProject(*p, path);
    EXPECT_EQ(ReadWholeFile(path), EncodeProject(*p));
    // One entry means that p.vlt is alone in the directory. A temporary file left by either save
    // would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProjectFile, FailedSaveKeepsThePreviousFile) {
    TempDir dir;
    const std::string path = dir.file("p.vlt");
    auto small = NewProject();
    SaveProject(*small, path);
    const auto before = ReadWholeFile(path);

    // In a child limited to 4 KiB per file, saving a larger project must fail part way.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default this signal ends the process. Once it is ignored, a write past the limit
        // fails with an error instead, which SaveProject can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set after the fork and so binds the child alone. The project saved there
        // needs 12047 bytes, well over 4096.
        rlimit lim{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        auto big = NewProject();
        FillRoom(*big, 1, 10, 10, "big");
        try {
            SaveProject(*big, path);
        } catch (const FileError& e) {
            // _exit runs no destructors and no exit handlers, so the child's copy of dir does
            // nothing to the directory the parent still has to check. The exit code carries the
            // result: 3 for an error naming the right path, 4 for another path, 0 for a save that
            // went through.
            _exit(e.path() == path ? 3 : 4);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code to read, so the test stops here in that case.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save did not report its failure";
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "temporary file left";
}

}  // namespace
}  // namespace vm
