/*
 * Maps anonymous memory and clears ranges by whole pages where it can. ZeroBytes splits a range
 * into a head, whole pages and a tail, and writes zeros itself wherever pages cannot be dropped.
 */
#include "zeroed_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace vm {
namespace {

std::uintptr_t PageSize() {
    static const std::uintptr_t size = [] {
        const long s = ::sysconf(_SC_PAGESIZE);
        return s > 0 ? std::uintptr_t(s) : std::uintptr_t(4096);
    }();
    return size;
}

}  // namespace

void* MapZeroed(std::size_t n) {
    // mmap refuses a length of zero, so one byte is asked for; UnmapZeroed must adjust n the same
    // way.
    void* p = ::mmap(nullptr, n > 0 ? n : 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void UnmapZeroed(void* p, std::size_t n) noexcept {
    if (p) ::munmap(p, n > 0 ? n : 1);
}

void ZeroBytes(void* p, std::size_t n) noexcept {
    const std::uintptr_t page = PageSize();
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t end = begin + n;
    // With 4096-byte pages, 0x1100 to 0x4100 gives first 0x2000 and last 0x4000.
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = end & ~(page - 1);
    if (first >= last) {  // no whole page inside
        std::memset(p, 0, n);
        return;
    }
    std::memset(p, 0, first - begin);
    std::memset(reinterpret_cast<void*>(last), 0, end - last);
    if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0)
        std::memset(reinterpret_cast<void*>(first), 0, last - first);
}

}  // namespace vm
