// Texture upload and the texture set on a headless GL context; with the real levels, the
// uploaded colours against the files' bytes and textured pictures of a room.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "level/level_file.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/png_decode.h"
#include "support/temp_dir.h"
#include "texture_level.h"
#include "textures/texture_strip.h"
#include "textures/texture_upload.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace vm::textures {
namespace {

class TextureGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface = view::HeadlessSurface::Create(8, 8, &why);
        if (!surface) GTEST_SKIP() << "no headless GL context (EGL): " << why;
    }
    static std::pair<int, int> Size(unsigned name) {
        glBindTexture(GL_TEXTURE_2D, name);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        return {w, h};
    }
    // Blue, green, red of every texel of texture `name`, top row first.
    static std::vector<uint8_t> Texels(unsigned name) {
        const auto [w, h] = Size(name);
        std::vector<uint8_t> px(std::size_t(w) * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR, GL_UNSIGNED_BYTE, px.data());
        return px;
    }
    std::unique_ptr<view::HeadlessSurface> surface;
};

TEST_F(TextureGl, UploadsPowerOfTwoSidesAsTheyAreAndResamplesOthers) {
    struct Case {
        int w, h, gl_w, gl_h;
    };
    const Case cases[] = {{40, 20, 64, 64}, {64, 32, 64, 32}, {64, 16, 64, 16}, {256, 8, 256, 8}, {64, 48, 64, 64}};
    unsigned name = 100;
    for (const Case& c : cases) {
        Bitmap24 bm;
        bm.Resize(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) bm.pixel(x, y)[0] = uint8_t(x), bm.pixel(x, y)[1] = uint8_t(y);
        UploadBitmapTexture(name, bm, 0.0f);
        EXPECT_EQ(Size(name), std::make_pair(c.gl_w, c.gl_h)) << c.w << "x" << c.h;
        const std::vector<uint8_t> t = Texels(name);
        // The last texel of the last row: the source's own corner, or the resample's (last row
        // and column fall outside).
        const std::size_t last = (std::size_t(c.gl_w) * c.gl_h - 1) * 3;
        const bool as_is = c.w == c.gl_w && c.h == c.gl_h;
        EXPECT_EQ(t[last], as_is ? c.w - 1 : 63 * c.w / 65) << c.w << "x" << c.h;
        EXPECT_EQ(t[last + 1], as_is ? c.h - 1 : 63 * c.h / 65);
        ++name;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureGl, TextureSetNamesEachObjectTextureByItsNumber) {
    auto level = test::TextureLevel(1);
    test::AddRectTexture(*level, 0, 0, 0, 64, 64);
    test::AddRectTexture(*level, 0, 0, 64, 40, 20);
    test::AddRectTexture(*level, 0, 0, 128, 64, 32);
    EXPECT_EQ(BuildTextureSet(*level), 3);
    EXPECT_EQ(Size(1), std::make_pair(64, 64));
    EXPECT_EQ(Size(2), std::make_pair(64, 64));
    EXPECT_EQ(Size(3), std::make_pair(64, 32));
    GLint mode = 0;
    glBindTexture(GL_TEXTURE_2D, 3);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mode);
    EXPECT_EQ(mode, GL_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &mode);
    EXPECT_EQ(mode, GL_REPEAT);
}

// ---- Real levels ---------------------------------------------------------------------------

std::string LevelPath(const char* name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

// The first rectangular object texture uploaded as 64 × 64 (spanning 64 × 64, or resampled to
// it); -1 when there is none. Texel (0, 0) is the texture's top-left pixel either way.
int First64x64(const TrLevel& level) {
    Atlas15 atlas;
    Bitmap24 bm;
    for (uint32_t k = 0; k < level.num_object_textures; ++k) {
        const ObjectTexture t = ReadObjectTexture(level, int(k));
        TextureSetBitmap(level, atlas, int(k), bm);
        const bool as_is = UploadableSide(bm.width) && UploadableSide(bm.height);
        if (!t.triangle() && (!as_is || (bm.width == 64 && bm.height == 64))) return int(k);
    }
    return -1;
}

TEST_F(TextureGl, UploadedColoursFollowTheFilesBytes) {
    struct Case {
        const char* file;
        int kind;
    };
    for (const Case& c : {Case{"TR1_TEST1.PHD", kKindTr1}, Case{"TR2_TEST1.TR2", kKindTr2}}) {
        const std::string path = LevelPath(c.file);
        if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is missing";
        auto level = NewLevel();
        ASSERT_EQ(LoadLevel(path, *level), kLevelDone);
        ASSERT_EQ(level->kind, c.kind);
        const int k = First64x64(*level);
        ASSERT_GE(k, 0) << c.file;
        const ObjectTexture t = ReadObjectTexture(*level, k);
        // The top-left corner of the four pixels.
        int left = 255, top = 255;
        for (int v = 0; v < 4; ++v) left = std::min<int>(left, t.x[v]), top = std::min<int>(top, t.y[v]);

        // Texel (left, top) of the texture's page straight from the file.
        const std::vector<uint8_t> file = ReadWholeFile(path);
        unsigned red, green, blue;
        if (c.kind == kKindTr1) {
            // version, page count, then the 8-bit pages; the palette's 6-bit entry × 4.
            const uint8_t index = file.at(8 + std::size_t(t.page) * 65536 + top * 256 + left);
            red = (level->palette[index * 3] * 4 & 0xFF) >> 3;
            green = (level->palette[index * 3 + 1] * 4 & 0xFF) >> 3;
            blue = (level->palette[index * 3 + 2] * 4 & 0xFF) >> 3;
        } else {
            // version, both palettes, page count, the 8-bit pages, then the 16-bit 5-5-5 pages.
            const std::size_t at = 4 + 768 + 1024 + 4 + std::size_t(level->num_textiles) * 65536 +
                                   std::size_t(t.page) * 131072 + (std::size_t(top) * 256 + left) * 2;
            const unsigned v = file.at(at) | file.at(at + 1) << 8;
            red = v >> 10 & 31, green = v >> 5 & 31, blue = v & 31;
        }
        BuildTextureSet(*level);
        ASSERT_EQ(Size(unsigned(k + 1)), std::make_pair(64, 64));
        const std::vector<uint8_t> texels = Texels(unsigned(k + 1));
        EXPECT_EQ(texels[2] >> 3, red) << c.file << " texture " << k + 1;
        EXPECT_EQ(texels[1] >> 3, green) << c.file;
        EXPECT_EQ(texels[0] >> 3, blue) << c.file;
    }
}

// A textured picture of a 6 × 6 room whose floors all show one 64 × 64 texture and whose walls
// and ceilings show many others.
class TexturedRender : public TextureGl {
protected:
    void Check(const char* file) {
        const std::string base = LevelPath(file);
        if (!std::filesystem::exists(base)) GTEST_SKIP() << base << " is missing";
        auto level = NewLevel();
        ASSERT_EQ(LoadLevel(base, *level), kLevelDone);
        const int floor = First64x64(*level);
        ASSERT_GE(floor, 0);
        const int count = int(level->num_object_textures);

        auto p = NewProject();
        EditorRoom& room = test::GridRoom(*p, 1, 6, 6, 20, 20, 10, 4);
        for (int i = 0; i < 36; ++i) {
            EditorSector& s = room.sectors[i];
            for (int k = 0; k < 5; ++k) {
                s.floor_textures[k] = k == 2 ? floor : (i * 5 + k) * 7 % count;
                s.ceiling_textures[k] = (i * 5 + k) * 11 % count;
            }
            if (i % 5 == 2) room.tr_sectors[i].floor = 1;  // steps, so inner walls show
        }
        const std::string project = dir.file("room.vlt"), picture = dir.file("textured.png");
        SaveProject(*p, project);
        test::Outcome o = test::RunCli({"render", project, "1", picture, "--mode", "textured", "--base", base,
                                        "--size", "320x240"});
        ASSERT_EQ(o.code, 0) << o.err;
        const test::Picture pic = test::DecodePng(ReadWholeFile(picture));

        std::map<uint32_t, int> colours;
        for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3)
            ++colours[uint32_t(pic.rgb[i]) << 16 | pic.rgb[i + 1] << 8 | pic.rgb[i + 2]];
        EXPECT_GT(colours.size(), 40u) << file;  // a paletted level has at most 256

        // The floor texture's own colours, as uploaded, cover a good part of the picture.
        std::set<uint32_t> floor_colours;
        Atlas15 atlas;
        MakeAtlas15(*level, atlas);
        Bitmap24 bm;
        TextureSetBitmap(*level, atlas, floor, bm);
        for (int y = 0; y < bm.height; ++y)
            for (int x = 0; x < bm.width; ++x) {
                const uint8_t* px = bm.pixel(x, y);
                floor_colours.insert(uint32_t(px[2]) << 16 | px[1] << 8 | px[0]);
            }
        int on_floor = 0;
        for (auto [c, n] : colours)
            if (floor_colours.count(c)) on_floor += n;
        EXPECT_GT(on_floor, 320 * 240 / 10) << file;
        const uint8_t* corner = bm.pixel(0, 0);
        EXPECT_GT(colours[uint32_t(corner[2]) << 16 | corner[1] << 8 | corner[0]], 0) << file << ": texel (0, 0)";
        if (const char* keep = std::getenv("VM_KEEP_RENDERS"))
            std::filesystem::copy_file(picture, std::string(keep) + "/" + file + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    test::TempDir dir;
};

TEST_F(TexturedRender, Tr1Level) { Check("TR1_TEST1.PHD"); }
TEST_F(TexturedRender, Tr3Level) { Check("TR3_TEST1.TR2"); }

}  // namespace
}  // namespace vm::textures
