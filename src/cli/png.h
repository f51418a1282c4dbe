#pragma once
// A minimal PNG encoder: 8-bit RGB, no interlacing, zlib-compressed.
#include <cstdint>
#include <vector>

namespace vm::cli {

// The PNG file bytes of a width × height picture given as RGBA bytes, top row first (the
// alpha byte is dropped).
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vm::cli
