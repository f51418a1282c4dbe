#pragma once
// Memory for the large fixed-capacity records (the project, the level, the undo and clipboard
// rooms). The system hands out such memory zeroed and only gives a page real storage when it is
// first written, so a record costs what its filled tables use, not its capacity. A record is
// cleared by handing its pages back: afterwards every byte reads zero again, past every count.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace vm {

// n bytes of zeroed, page-aligned memory in a mapping of their own. Throws std::bad_alloc.
void* MapZeroed(std::size_t n);
// Returns a block from MapZeroed of the same n.
void UnmapZeroed(void* p, std::size_t n) noexcept;
// Sets n bytes at p to zero. The whole pages of the range are handed back to the system, which
// supplies zero pages on the next touch; only the parts of pages at the two ends are written.
// p must be ordinary private memory (heap, stack or MapZeroed), as every record is.
void ZeroBytes(void* p, std::size_t n) noexcept;

// Destroys a T made by MakeZeroed and returns its mapping.
template <class T>
struct ZeroedDelete {
    void operator()(T* p) const noexcept {
        if (!p) return;
        p->~T();
        UnmapZeroed(p, sizeof(T));
    }
};

template <class T>
using ZeroedPtr = std::unique_ptr<T, ZeroedDelete<T>>;

// A T in a fresh zeroed mapping. T is default-initialised, so its trivial parts are never
// written and read as zero bytes; only members with initialisers of their own are touched.
template <class T>
ZeroedPtr<T> MakeZeroed() {
    static_assert(std::is_default_constructible_v<T>);
    void* mem = MapZeroed(sizeof(T));
    try {
        return ZeroedPtr<T>(::new (mem) T);
    } catch (...) {
        UnmapZeroed(mem, sizeof(T));
        throw;
    }
}

// Sets every byte of a trivially copyable record to zero (see ZeroBytes).
template <class T>
void ZeroRecord(T& record) noexcept {
    static_assert(std::is_trivially_copyable_v<T>);
    ZeroBytes(static_cast<void*>(&record), sizeof(T));
}

}  // namespace vm
