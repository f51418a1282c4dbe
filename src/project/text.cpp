/*
 * Converts texts between Windows code page 1250 and UTF-8 using one table, indexed by byte in one
 * direction and searched by code point in the other. ASCII passes unchanged both ways.
 * Cp1250FitLoss runs both converters to tell what storing a text would lose, and Blank is a
 * separate test on raw bytes.
 */
#include "text.h"

#include <cstdint>

namespace vm {
namespace {

// Unicode code points of bytes 0x80..0xFF. The five bytes the code page leaves undefined map to
// the C1 control of the same number so that every byte survives a round trip.
constexpr uint16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Three bytes are enough because the table's values are 16-bit: 0x0105 gives C4 85 and 0x20AC
// gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    // The unsigned type keeps the table index within 0..127; a signed char would make high bytes
    // negative.
    for (unsigned char c : in) AppendUtf8(out, c < 0x80 ? c : kHigh[c - 0x80]);
    return out;
}

std::string Utf8ToCp1250(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        unsigned char c = in[i];
        uint32_t cp;
        std::size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out += '?'; ++i; continue; }
        // A sequence cut off by the end of the text gives a single "?" and ends the conversion.
        if (i + len > in.size()) { out += '?'; break; }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = in[i + k];
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C4 41
        // gives "?A".
        if (!ok) { out += '?'; ++i; continue; }
        i += len;
        if (cp < 0x80) { out += char(cp); continue; }
        char mapped = '?';
        for (int k = 0; k < 128; ++k)
            if (kHigh[k] == cp) { mapped = char(0x80 + k); break; }
        out += mapped;
    }
    return out;
}

Cp1250Loss Cp1250FitLoss(std::string_view utf8, std::size_t capacity) {
    Cp1250Loss loss;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        const std::string_view one = utf8.substr(i, len);
        // A question mark in the source converts to itself and must not count as lost.
        if (one != "?" && Utf8ToCp1250(one) == "?") loss.unmapped += one;
        i += len;
    }
    const std::string cp = Utf8ToCp1250(utf8);
    // Capacity counts code page bytes, one per character: "ąbc" takes 4 bytes in UTF-8 but 3 here,
    // so capacity 2 cuts only "c".
    if (cp.size() > capacity) loss.cut = Cp1250ToUtf8(std::string_view(cp).substr(capacity));
    return loss;
}

// The cast matters where char is signed: accented letters would be negative and pass for blanks.
// An empty text counts as blank.
bool Blank(std::string_view text) {
    for (char c : text)
        if (uint8_t(c) > ' ') return false;
    return true;
}

}  // namespace vm
