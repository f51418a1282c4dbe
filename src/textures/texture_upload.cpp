/*
 * Resizes pictures where needed and hands them to OpenGL as textures. The texture set is cut from
 * one atlas made from the level, each picture passing through the 24-bit wrapper into
 * UploadTexture. An upload leaves its texture bound and the texture environment and unpack
 * settings changed in the current context.
 */
#include "texture_upload.h"

#include <GL/gl.h>

#include <algorithm>

namespace vm::textures {

void UploadTexture(unsigned name, int w, int h, float priority, const uint8_t* pixels, unsigned format) {
    int components = FormatComponents(format);
    // Declared out here because pixels may point into its bytes until glTexImage2D has copied
    // them.
    Bitmap24 resampled;
    if (!UploadableSide(w) || !UploadableSide(h)) {
        ResampleTo64(pixels, w, h, components, resampled);
        pixels = resampled.bytes.data();
        w = h = 64;
        components = 3;
        format = kFormatBgr;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGenf(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenf(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, priority);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    GLenum type = GL_UNSIGNED_BYTE;
    // The caller's format is replaced here, since the packed type needs GL_BGRA; a resampled
    // picture has 3 components and skips this.
    if (components == 2) {
        // Two bytes a pixel: 5-5-5 colours with blue in the low bits.
        format = GL_BGRA;
        type = GL_UNSIGNED_SHORT_1_5_5_5_REV;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, components == 1 ? GL_LUMINANCE : components == 4 ? GL_RGBA : GL_RGB, w, h, 0,
                 format, type, pixels);
}

void UploadBitmapTexture(unsigned name, const Bitmap24& bitmap, float priority) {
    UploadTexture(name, bitmap.width, bitmap.height, priority, bitmap.bytes.data(), kFormatBgr);
}

int BuildTextureSet(const TrLevel& level) {
    Atlas15 atlas;
    MakeAtlas15(level, atlas);
    const int count = std::min<int>(int(level.num_object_textures & 0xFFFF), kMaxObjectTextures);
    Bitmap24 bitmap;
    for (int k = 0; k < count; ++k) {
        TextureSetBitmap(level, atlas, k, bitmap);
        // GL name 0 is the default texture, so index 0 goes to name 1.
        UploadBitmapTexture(unsigned(k + 1), bitmap, 0.0f);
    }
    return count;
}

void DeleteTextureSet(int count) {
    for (int k = 1; k <= count; ++k) {
        const GLuint name = GLuint(k);
        // OpenGL ignores names that hold no texture, and a count of 0 deletes nothing.
        glDeleteTextures(1, &name);
    }
}

}  // namespace vm::textures
