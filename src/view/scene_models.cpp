// Models of the base level drawn for items in the textured mode: the model's meshes in the first
// frame of its first animation, textured faces with the level's textures, coloured faces grey.
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "level/level.h"
#include "level/level_check.h"
#include "project/binio.h"
#include "scene.h"

namespace vm::view {
namespace {

// Reads words of a level table with every index checked; a read past the end marks the reader
// bad and gives 0.
class Words {
public:
    Words(const uint16_t* data, std::size_t size) : data_(data), size_(size) {}
    uint16_t at(std::size_t i) {
        if (i >= size_) {
            bad = true;
            return 0;
        }
        return data_[i];
    }
    bool bad = false;

private:
    const uint16_t* data_;
    std::size_t size_;
};

// Texture coordinates of face vertex v in its object texture's uploaded picture (the bounding box
// of the texture's corners on its page).
void TexturePlace(const TrLevel& level, int texture, int v, double& s, double& t) {
    const auto& b = level.object_textures[std::size_t(texture)];
    const bool triangle = b[4 + 3 * 4 + 1] == 0 && b[4 + 3 * 4 + 3] == 0;
    const int corners = triangle ? 3 : 4;
    int left = 255, right = 0, top = 255, bottom = 0;
    for (int c = 0; c < corners; ++c) {
        left = std::min<int>(left, b[4 + c * 4 + 1]);
        right = std::max<int>(right, b[4 + c * 4 + 1]);
        top = std::min<int>(top, b[4 + c * 4 + 3]);
        bottom = std::max<int>(bottom, b[4 + c * 4 + 3]);
    }
    const int x = b[4 + v * 4 + 1], y = b[4 + v * 4 + 3];
    s = right > left ? double(x - left) / (right - left) : 0.0;
    t = bottom > top ? double(y - top) / (bottom - top) : 0.0;
}

// Draws mesh m of the level at the current matrix, in level units.
bool DrawMesh(const TrLevel& level, uint32_t m) {
    if (m >= std::min<uint32_t>(level.num_mesh_pointers, kMaxMeshPointers)) return false;
    Words w(level.mesh_data.data(), std::min<uint32_t>(level.num_mesh_data, kMaxMeshData));
    std::size_t p = level.mesh_pointers[m] / 2 + 5;  // behind the centre and the radius
    const int vertices = int16_t(w.at(p++));
    if (vertices < 0) return false;
    std::vector<int16_t> v(std::size_t(vertices) * 3);
    for (auto& c : v) c = int16_t(w.at(p++));
    const int normals = int16_t(w.at(p++));
    p += normals > 0 ? std::size_t(normals) * 3 : std::size_t(-normals);
    const uint32_t textures = std::min<uint32_t>(level.num_object_textures, kMaxObjectTextures);
    auto vertex = [&](uint16_t i) {
        if (i >= vertices) return false;
        glVertex3d(v[i * 3u], v[i * 3u + 1], v[i * 3u + 2]);
        return true;
    };
    // Textured rectangles, then textured triangles, then the coloured ones.
    for (int group = 0; group < 4 && !w.bad; ++group) {
        const int corners = group % 2 == 0 ? 4 : 3;
        const bool textured = group < 2;
        const int faces = int16_t(w.at(p++));
        for (int f = 0; f < faces && !w.bad; ++f) {
            uint16_t index[4];
            for (int c = 0; c < corners; ++c) index[c] = w.at(p++);
            const uint16_t texture = w.at(p++) & 0x7FFF;
            const bool has_texture = textured && texture < textures;
            if (has_texture) {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, GLuint(texture + 1));
                glColor3ub(255, 255, 255);
            } else {
                glDisable(GL_TEXTURE_2D);
                glColor3ub(150, 150, 150);
            }
            glBegin(corners == 4 ? GL_QUADS : GL_TRIANGLES);
            for (int c = 0; c < corners; ++c) {
                if (has_texture) {
                    double s, t;
                    TexturePlace(level, texture, c, s, t);
                    glTexCoord2d(s, t);
                }
                if (!vertex(index[c])) glVertex3d(0, 0, 0);
            }
            glEnd();
        }
    }
    return !w.bad;
}

// A packed frame rotation as glRotate calls in the games' order: Y, then X, then Z.
void Rotate(double x, double y, double z) {
    glRotated(y, 0, 1, 0);
    glRotated(x, 1, 0, 0);
    glRotated(z, 0, 0, 1);
}

}  // namespace

bool tr_scene::DrawModel(int type, int16_t angle, double x, double y, double z) {
    const TrLevel& level = *models;
    const uint32_t moveables = std::min<uint32_t>(level.num_moveables, kMaxMoveables);
    const uint8_t* mv = nullptr;
    for (uint32_t i = 0; i < moveables && !mv; ++i)
        if (LoadU32(level.moveables[i].data()) == uint32_t(type)) mv = level.moveables[i].data();
    if (!mv) return false;
    const int meshes = LoadU16(mv + 4);
    const uint32_t first_mesh = LoadU16(mv + 6);
    const uint32_t tree = LoadU32(mv + 8);
    const uint32_t frame = LoadU32(mv + 12) / 2;
    if (meshes < 1 || meshes > 64) return false;
    Words frames(level.frames.data(), std::min<uint32_t>(level.num_frames, kMaxFrames));
    const bool tr1 = level.kind == kKindTr1 || level.kind == kKindTub;
    std::size_t p = frame + 6;  // behind the bounding box
    const double ox = int16_t(frames.at(p)), oy = int16_t(frames.at(p + 1)), oz = int16_t(frames.at(p + 2));
    p += tr1 ? 4 : 3;  // Tomb Raider 1 counts the rotations
    const std::size_t hierarchy = std::min<uint32_t>(level.num_mesh_hierarchy, kMaxMeshHierarchy);
    if (meshes > 1 && (tree > hierarchy || hierarchy - tree < std::size_t(meshes - 1) * 4)) return false;

    constexpr double kUnit = 360.0 / 1024.0;
    auto rotation = [&] {
        const uint16_t a = frames.at(p++);
        if (!tr1 && (a & 0xC000)) {
            const double d = (a & 0x3FF) * kUnit;
            if ((a & 0xC000) == 0x4000) Rotate(d, 0, 0);
            else if ((a & 0xC000) == 0x8000) Rotate(0, d, 0);
            else Rotate(0, 0, d);
            return;
        }
        const uint16_t b = frames.at(p++);
        // Tomb Raider 1 keeps the two words of a packed rotation the other way round.
        const uint32_t packed = tr1 ? uint32_t(b) << 16 | a : uint32_t(a) << 16 | b;
        Rotate((packed >> 20 & 0x3FF) * kUnit, (packed >> 10 & 0x3FF) * kUnit, (packed & 0x3FF) * kUnit);
    };

    glDisable(GL_CULL_FACE);
    glPushMatrix();
    // Level units, y downwards and z away from the view, turned by the item's angle.
    glTranslated(x, y, z);
    glScaled(1.0 / 1024, -1.0 / 1024, -1.0 / 1024);
    glRotated(double(uint16_t(angle)) * 360.0 / 65536.0, 0, 1, 0);
    glTranslated(ox, oy, oz);
    rotation();
    bool ok = DrawMesh(level, first_mesh);
    int pushed = 0;
    for (int i = 1; i < meshes && ok && !frames.bad; ++i) {
        const std::size_t node = tree + std::size_t(i - 1) * 4;
        const uint32_t flags = uint32_t(level.mesh_hierarchy[node]);
        if ((flags & 1) && pushed > 0) {
            glPopMatrix();
            --pushed;
        }
        if ((flags & 2) && pushed < 24) {
            glPushMatrix();
            ++pushed;
        }
        glTranslated(level.mesh_hierarchy[node + 1], level.mesh_hierarchy[node + 2], level.mesh_hierarchy[node + 3]);
        rotation();
        ok = DrawMesh(level, first_mesh + uint32_t(i));
    }
    for (; pushed > 0; --pushed) glPopMatrix();
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    bound_texture_ = -1;
    return ok && !frames.bad;
}

bool tr_scene::DrawStaticModel(int id, int16_t angle, double x, double y, double z) {
    const std::optional<StaticMeshInfo> info = FindStaticMesh(*models, uint16_t(id));
    if (!info) return false;
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    // Level units, y downwards and z away from the view, turned by the object's angle.
    glTranslated(x, y, z);
    glScaled(1.0 / 1024, -1.0 / 1024, -1.0 / 1024);
    glRotated(double(uint16_t(angle)) * 360.0 / 65536.0, 0, 1, 0);
    const bool ok = DrawMesh(*models, info->mesh);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    bound_texture_ = -1;
    return ok;
}

}  // namespace vm::view
