#include <charconv>
#include <ostream>

#include "commands.h"
#include "compile/build.h"
#include "render_room.h"
#include "level/level_file.h"
#include "objects/items_file.h"
#include "png.h"
#include "project/binio.h"
#include "project/project_file.h"
#include "project/text.h"
#include "textures/texture_pixels.h"
#include "textures/texture_upload.h"
#include "view/editor_view.h"

namespace vm::cli {

namespace {

constexpr char kRenderUsage[] =
    "usage: vaultmason-cli render PROJECT.vlt ROOM OUT.png [--mode wire|solid|textured] [--base LEVEL] [--size WxH]"
    " [--items FILE.itm]\n";
constexpr int kMaxPictureSide = 8192;

// Splits at the first x or X, so "640x480" gives 640 and 480, while "640x480x2" fails because
// "480x2" is not a whole number. Both sides must be from 1 to kMaxPictureSide. The outputs may
// already be changed when it returns false, so callers should not use them then.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

}  // namespace

int RenderRoomCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    uint8_t mode = view::kDrawWireframe;
    int width = 640, height = 480;
    std::string base, items;
    bool base_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--mode" || a == "--size" || a == "--base" || a == "--items") {
            if (i + 1 == args.size()) {
                err << a << " needs a value\n" << kRenderUsage;
                return 2;
            }
            const std::string& v = args[++i];
            if (a == "--mode") {
                if (v == "wire") mode = view::kDrawWireframe;
                else if (v == "solid") mode = view::kDrawSolid;
                else if (v == "textured") mode = view::kDrawTextured;
                else {
                    err << "unknown mode '" << v << "' (wire, solid or textured)\n";
                    return 2;
                }
            } else if (a == "--base") {
                base = v;
                base_given = true;
            } else if (a == "--items") {
                items = v;
            } else if (!ParseSize(v, width, height)) {
                err << "bad size '" << v << "' (WxH, each 1.." << kMaxPictureSide << ")\n";
                return 2;
            }
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            err << "unknown option '" << a << "'\n" << kRenderUsage;
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    int room = 0;
    if (positional.size() != 3) {
        err << kRenderUsage;
        return 2;
    }
    if (!ParseInt(positional[1], room)) {
        err << "bad room number '" << positional[1] << "'\n";
        return 2;
    }
    const std::string& project_path = positional[0];
    const std::string& picture_path = positional[2];
    auto project = ReadProject(project_path, err);
    if (!project) return 1;
    // The textured mode shows the base level's textures, and an items file is read in the base
    // level's layout.
    LevelPtr level;
    LevelObjects objects;
    view::PrepareScene prepare;
    const bool textured = mode == view::kDrawTextured;
    // The solid faces wear the editor's tile (its solid.bmp) instead of plain white.
    prepare = [](view::tr_scene& scene, std::string&) {
        textures::UploadBitmapTexture(unsigned(scene.solid_texture), textures::SolidTile(64), 0.0f);
        return true;
    };
    if (textured || !items.empty()) {
        if (!base_given) base = Cp1250ToUtf8(project->base_level_path.view());
        if (base.empty()) {
            err << (textured ? "the textured mode" : "--items") << " needs a base level (--base LEVEL)\n";
            return 2;
        }
        level = NewLevel();
        if (int rc = LoadLevel(base, *level, textured ? LevelPart::kWhole : LevelPart::kCounts); rc != kLevelDone) {
            err << base << (rc == kLevelNotFound ? ": file not found\n" : ": unknown level version\n");
            return 1;
        }
        if (!items.empty()) objects = LoadItemsFileObjects(items, *project, level->kind);
        BuildHooks lighting;
        ProjectLightingHooks(*project, lighting);
        prepare = [&level, &objects, textured, with_items = !items.empty(), solid = prepare,
                   options = LightingOfBuild(lighting)](view::tr_scene& scene, std::string& why) {
            if (!solid(scene, why)) return false;
            if (textured) {
                textures::BuildTextureSet(*level);
                scene.textures_loaded = true;
            }
            if (with_items) {
                scene.objects = &objects;
                scene.objects_kind = level->kind;
                // The rooms are lit by the file's lights, as the build lights them (the project's
                // lighting: through doorways, shadows and occlusion as it keeps them).
                scene.light_objects = &objects;
                scene.light_options = options;
                scene.lighting = view::kLightingComputed;
                // The models of the textured mode, and the static meshes' boxes of the others.
                scene.models = level.get();
            }
            return true;
        };
    }
    std::vector<uint8_t> rgba;
    std::string why;
    if (!view::RenderRoomImage(*project, room, mode, width, height, rgba, why, prepare)) {
        err << project_path << ": " << why << "\n";
        return 1;
    }
    WriteFileReplacing(picture_path, EncodePng(width, height, rgba));
    out << "wrote " << picture_path << " (" << width << "x" << height << ", room " << room << ", "
        << (mode == view::kDrawSolid ? "solid" : mode == view::kDrawTextured ? "textured" : "wire") << ")\n";
    return 0;
}

}  // namespace vm::cli
