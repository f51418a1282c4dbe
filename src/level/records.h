/*
 * Each record type has a Fields overload that hands its members one after another to a callable,
 * and the rest is derived from that walk: the record size at compile time, the load from bytes and
 * the store back. GetRecords and PutRecords move a byte pointer on by each field's size, so struct
 * padding never takes part in the file. Records held as raw byte arrays skip the walk and are
 * copied whole.
 */
#pragma once
// The fields of each structured level record in file order, and their little-endian reading and
// writing; one list serves the level file and the side files.
#include <concepts>
#include <cstring>
#include <type_traits>

#include "level/level.h"
#include "project/binio.h"

namespace vm::records {

template <class T>
concept Scalar = std::is_integral_v<T>;

// An integer is its own single field, so plain arrays of numbers pass through GetRecords and
// PutRecords like the structs.
template <Scalar T, class F>
constexpr void Fields(T& v, F&& f) { f(v); }
template <class F>
constexpr void Fields(TrVertex8& v, F&& f) { f(v.x); f(v.y); f(v.z); f(v.lighting); }
template <class F>
constexpr void Fields(TrVertex12& v, F&& f) {
    f(v.x); f(v.y); f(v.z); f(v.lighting); f(v.attributes); f(v.lighting2);
}
template <class F>
constexpr void Fields(TrRectangle& r, F&& f) {
    for (auto& v : r.vertices) f(v);
    f(r.texture);
}
template <class F>
constexpr void Fields(TrTriangle& t, F&& f) {
    for (auto& v : t.vertices) f(v);
    f(t.texture);
}
template <class F>
constexpr void Fields(TrSprite& s, F&& f) { f(s.vertex); f(s.texture); }
template <class F>
constexpr void Fields(TrPortal& p, F&& f) {
    f(p.adjoining_room);
    f(p.normal.x); f(p.normal.y); f(p.normal.z);
    for (auto& v : p.vertices) { f(v.x); f(v.y); f(v.z); }
}
template <class F>
constexpr void Fields(TrSector& s, F&& f) {
    f(s.floor_data_index); f(s.box_index); f(s.room_below); f(s.floor); f(s.room_above); f(s.ceiling);
}
template <class F>
constexpr void Fields(TrBox20& b, F&& f) {
    f(b.z_min); f(b.z_max); f(b.x_min); f(b.x_max); f(b.true_floor); f(b.overlap_index);
}
template <class F>
constexpr void Fields(TrBox8& b, F&& f) {
    f(b.z_min); f(b.z_max); f(b.x_min); f(b.x_max); f(b.true_floor); f(b.overlap_index);
}
template <class F>
constexpr void Fields(TrEntity22& e, F&& f) {
    f(e.type); f(e.room); f(e.x); f(e.y); f(e.z); f(e.angle); f(e.intensity); f(e.flags);
}
template <class F>
constexpr void Fields(TrEntity24& e, F&& f) {
    f(e.type); f(e.room); f(e.x); f(e.y); f(e.z); f(e.angle); f(e.intensity); f(e.intensity2); f(e.flags);
}

template <class T>
struct IsRaw : std::false_type {};
template <std::size_t N>
struct IsRaw<TrBytes<N>> : std::true_type {};

// Adds up the fields instead of using sizeof(R), which may include padding: a 22-byte record
// holding a 32-bit member would count as 24.
template <class R>
constexpr std::size_t ComputeFileSize() {
    if constexpr (IsRaw<R>::value) {
        return std::tuple_size_v<R>;
    } else {
        // The record exists only to give Fields members to measure; their values are not used.
        R r{};
        std::size_t n = 0;
        Fields(r, [&n](auto& field) { n += sizeof field; });
        return n;
    }
}
// Bytes of one record in the file.
template <class R>
constexpr std::size_t kFileSize = ComputeFileSize<R>();

// A field missing from a Fields list, or listed twice, changes the sum and stops the build here.
// Two swapped fields of equal size do not, so their order needs care.
static_assert(kFileSize<TrVertex8> == 8 && kFileSize<TrVertex12> == 12);
static_assert(kFileSize<TrRectangle> == 10 && kFileSize<TrTriangle> == 8 && kFileSize<TrSprite> == 4);
static_assert(kFileSize<TrPortal> == 32 && kFileSize<TrSector> == 8);
static_assert(kFileSize<TrBox20> == 20 && kFileSize<TrBox8> == 8);
static_assert(kFileSize<TrEntity22> == 22 && kFileSize<TrEntity24> == 24);
static_assert(sizeof(TrBytes<18>) == 18, "raw records must be packed byte arrays");

// The cast back to T restores the sign: the bytes FF FF give -1 for an int16_t.
template <Scalar T>
T LoadLE(const uint8_t* p) {
    if constexpr (sizeof(T) == 1) return T(p[0]);
    else if constexpr (sizeof(T) == 2) return T(LoadU16(p));
    else return T(LoadU32(p));
}
template <Scalar T>
void StoreLE(uint8_t* p, T v) {
    if constexpr (sizeof(T) == 1) p[0] = uint8_t(v);
    else if constexpr (sizeof(T) == 2) StoreU16(p, uint16_t(v));
    else StoreU32(p, uint32_t(v));
}

// n records from their file bytes at src.
template <class R>
void GetRecords(const uint8_t* src, R* dst, std::size_t n) {
    // One-byte records have no byte order to convert. The test for n keeps memcpy from being
    // called with the null pointers an empty vector may give.
    if constexpr (IsRaw<R>::value || sizeof(R) == 1) {
        if (n > 0) std::memcpy(dst, src, n * kFileSize<R>);
    } else {
        // src is captured by reference, so it runs on from field to field and from record to
        // record.
        for (std::size_t i = 0; i < n; ++i)
            Fields(dst[i], [&src](auto& field) {
                field = LoadLE<std::remove_reference_t<decltype(field)>>(src);
                src += sizeof field;
            });
    }
}

// The file bytes of n records, to dst.
template <class R>
void PutRecords(uint8_t* dst, const R* src, std::size_t n) {
    if constexpr (IsRaw<R>::value || sizeof(R) == 1) {
        if (n > 0) std::memcpy(dst, src, n * kFileSize<R>);
    } else {
        // Fields takes a mutable reference so that one list serves both directions; the callable
        // here takes each field as const, so the source is not changed.
        for (std::size_t i = 0; i < n; ++i)
            Fields(const_cast<R&>(src[i]), [&dst](const auto& field) {
                StoreLE(dst, field);
                dst += sizeof field;
            });
    }
}

// One record read from the reader.
template <class R>
R Read(ByteReader& r) {
    R rec{};
    GetRecords(r.take(kFileSize<R>), &rec, 1);
    return rec;
}

}  // namespace vm::records
