/*
 * Turns RGBA pixels into a complete PNG file in memory. EncodePng builds the uncompressed rows,
 * packs them with zlib and appends the signature and three chunks in order. PutChunk frames each
 * chunk and uses PutU32 for its length and checksum.
 */
#include "png.h"

#include <zlib.h>

#include <stdexcept>

namespace vm::cli {

namespace {

// Appends v with the highest byte first, as PNG requires: 640 becomes 00 00 02 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, uint32_t(data.size()));
    // Taken after the length is written, because the CRC covers the type and data but not the
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, uInt(out.size() - start));
    PutU32(out, uint32_t(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    // Going through size_t keeps the product from overflowing int. A 640 by 480 picture needs
    // 1,228,800 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4)
        throw std::invalid_argument("picture size does not match its pixels");
    // Each row: filter type 0 (none), then the RGB bytes.
    std::vector<uint8_t> raw;
    raw.reserve(std::size_t(height) * (1 + std::size_t(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = &rgba[std::size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), row + x * 4, row + x * 4 + 3);
    }
    // compressBound gives the worst-case size; compress2 then sets packed_size to the bytes really
    // used, and the resize below cuts off the rest.
    uLongf packed_size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(packed_size);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(width));
    PutU32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace vm::cli
