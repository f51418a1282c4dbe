/*
 * Walks the chunks of a PNG held in memory, takes the size from the header chunk and gathers the
 * compressed data, then inflates it in one call and drops the filter byte of each row. What
 * remains is a plain pixel array that tests can count colours in. Mismatches are reported through
 * expectations, which do not end the function.
 */
#pragma once
// Decodes the PNG files that vaultmason-cli writes (8-bit RGB, filter-0 rows), checking the
// signature and every chunk's CRC with gtest expectations.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vm::test {

// Pixels are packed row by row with no padding, so pixel (x, y) starts at 3 * (y * width + x).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    int Count(uint8_t r, uint8_t g, uint8_t b) const {
        int n = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (rgb[i] == r && rgb[i + 1] == g && rgb[i + 2] == b) ++n;
        return n;
    }
};

// Big-endian, as PNG stores its numbers: bytes 0, 0, 1, 2 give 258.
inline uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Decodes what EncodePng writes (8-bit RGB, filter 0 rows), checking every chunk's CRC.
inline Picture DecodePng(const std::vector<uint8_t>& file) {
    Picture p;
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(file.size() > 8 && std::equal(signature, signature + 8, file.begin()));
    std::vector<uint8_t> packed;
    bool ended = false;
    // Starts behind the 8-byte signature. A chunk takes at least 12 bytes: length, type and CRC.
    for (std::size_t at = 8; at + 12 <= file.size() && !ended;) {
        const uint32_t length = U32(file, at);
        const std::string type(file.begin() + long(at) + 4, file.begin() + long(at) + 8);
        EXPECT_LE(at + 12 + length, file.size());
        // The CRC covers the type and the data but not the length field, hence 4 + length bytes
        // from the type on.
        const uint32_t crc = uint32_t(crc32(crc32(0, Z_NULL, 0), &file[at + 4], 4 + length));
        EXPECT_EQ(crc, U32(file, at + 8 + length)) << type;
        const uint8_t* data = &file[at + 8];
        if (type == "IHDR") {
            p.width = int(U32(file, at + 8));
            p.height = int(U32(file, at + 12));
            EXPECT_EQ(data[8], 8);  // bit depth
            EXPECT_EQ(data[9], 2);  // RGB
        } else if (type == "IDAT") {
            // The data chunks are pieces of one zlib stream and must be joined in file order
            // before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    EXPECT_TRUE(ended);
    const std::size_t stride = std::size_t(p.width) * 3 + 1;
    std::vector<uint8_t> raw(stride * p.height);
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    uLongf raw_size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &raw_size, packed.data(), uLong(packed.size())), Z_OK);
    EXPECT_EQ(raw_size, raw.size());
    for (int y = 0; y < p.height; ++y) {
        EXPECT_EQ(raw[y * stride], 0) << "row filter";
        p.rgb.insert(p.rgb.end(), raw.begin() + long(y * stride + 1), raw.begin() + long((y + 1) * stride));
    }
    return p;
}

}  // namespace vm::test
