#pragma once
// OpenGL textures from pixel buffers, and the texture set of a base level: one texture per
// object texture, named by its texture number. The GL context must be current.
#include <cstdint>

#include "level/level.h"
#include "texture_pixels.h"

namespace vm::textures {

// Makes GL texture `name` from w × h pixels of the given format (rows padded to even bytes, top
// row first). Sides that are both one of 8..256 in powers of two go up as they are; any other
// picture is first stretched to 64 × 64 (ResampleTo64) and goes up as 24-bit blue-green-red.
// Object-linear texture generation, repeat wrapping and nearest filtering, no mipmaps.
void UploadTexture(unsigned name, int w, int h, float priority, const uint8_t* pixels, unsigned format);
// Makes GL texture `name` from a 24-bit picture, as UploadTexture does.
void UploadBitmapTexture(unsigned name, const Bitmap24& bitmap, float priority);

// Uploads object texture k of the level as GL texture k + 1, for every object texture; returns
// how many were made.
int BuildTextureSet(const TrLevel& level);
// Deletes GL textures 1 .. count, a set BuildTextureSet made.
void DeleteTextureSet(int count);

}  // namespace vm::textures
