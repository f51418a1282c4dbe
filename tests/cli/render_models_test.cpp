// vaultmason-cli render --mode textured --items: items whose type is a model of the base level
// are drawn as that model instead of a marker.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level.h"
#include "objects/items_file.h"
#include "objects/objects.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "support/cli_run.h"
#include "support/png_decode.h"
#include "support/temp_dir.h"
#include "view/headless_surface.h"
#include "view/room_builder.h"

namespace vm {
namespace {

TEST(CliRenderModels, TexturedModeDrawsLarasModelWhereTheMarkerWouldBe) {
    const std::string base = std::string(VM_LEVELS_DIR) + "/TR1_TEST1.PHD";
    if (!std::filesystem::exists(base)) GTEST_SKIP() << "real level file " << base << " is not present";
    std::string why;
    if (!view::HeadlessSurface::Create(8, 8, &why)) GTEST_SKIP() << "no headless GL context (EGL): " << why;
    test::TempDir dir;
    auto p = NewProject();
    test::GridRoom(*p, 1, 6, 6, 100, 100);
    const std::string project = dir.file("room.vlt"), items = dir.file("lara.itm");
    SaveProject(*p, project);
    LevelObjects o;
    o.kind = kKindTr1;
    ASSERT_TRUE(PlaceObject(o, *p, ObjectOnSector(o, *p, ObjectKind::Item, 1, 3, 3, 0)).done);
    SaveItemsFileObjects(items, o, *p, kKindTr1);

    auto render = [&](const char* mode, const char* name, bool with_items) {
        const std::string png = dir.file(name);
        cli::Args args{"render", project, "1", png, "--mode", mode, "--size", "400x300", "--base", base};
        if (with_items) args.insert(args.end(), {"--items", items});
        const test::Outcome r = test::RunCli(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return test::DecodePng(ReadWholeFile(png));
    };
    const test::Picture marker = render("solid", "solid.png", true);
    const test::Picture model = render("textured", "textured.png", true);
    const test::Picture room = render("textured", "room.png", false);
    EXPECT_GT(marker.Count(255, 140, 0), 30);  // the orange box in the solid mode
    EXPECT_EQ(model.Count(255, 140, 0), 0);    // her model in the textured mode
    // Where the box stands, the model changes the picture of the room.
    int box = 0, changed = 0;
    for (std::size_t i = 0; i + 2 < marker.rgb.size(); i += 3) {
        if (marker.rgb[i] != 255 || marker.rgb[i + 1] != 140 || marker.rgb[i + 2] != 0) continue;
        ++box;
        changed += model.rgb[i] != room.rgb[i] || model.rgb[i + 1] != room.rgb[i + 1] || model.rgb[i + 2] != room.rgb[i + 2];
    }
    EXPECT_GT(changed, box / 4) << changed << " of " << box;
}

}  // namespace
}  // namespace vm
