#pragma once
// Little-endian field-by-field reading and writing of binary files held in memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "file_error.h"

namespace vm {

// Little-endian loads and stores at a byte pointer.
inline void StoreU16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void StoreU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = uint8_t(v >> 24);
}
inline uint16_t LoadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t LoadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

class ByteWriter {
public:
    void reserve(std::size_t n) { buf_.reserve(n); }
    void u8(uint8_t v) { buf_.push_back(v); }
    void u16(uint16_t v) { StoreU16(grow(2), v); }
    void u32(uint32_t v) { StoreU32(grow(4), v); }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        buf_.insert(buf_.end(), b, b + n);
    }
    void zeros(std::size_t n) { buf_.insert(buf_.end(), n, 0); }
    // Appends n bytes to be filled by the caller and returns a pointer to them.
    uint8_t* grow(std::size_t n) {
        buf_.resize(buf_.size() + n);
        return buf_.data() + buf_.size() - n;
    }
    std::size_t size() const { return buf_.size(); }
    std::vector<uint8_t>& data() { return buf_; }
    const std::vector<uint8_t>& data() const { return buf_; }

private:
    std::vector<uint8_t> buf_;
};

// Reads from a byte buffer; running past its end throws a FileError naming the file.
class ByteReader {
public:
    ByteReader(const uint8_t* data, std::size_t size, std::string path)
        : p_(data), size_(size), path_(std::move(path)) {}
    ByteReader(const std::vector<uint8_t>& v, std::string path) : ByteReader(v.data(), v.size(), std::move(path)) {}

    uint8_t u8() { return *take(1); }
    uint16_t u16() { return LoadU16(take(2)); }
    uint32_t u32() { return LoadU32(take(4)); }
    int8_t i8() { return int8_t(u8()); }
    int16_t i16() { return int16_t(u16()); }
    int32_t i32() { return int32_t(u32()); }
    void bytes(void* dst, std::size_t n) { std::memcpy(dst, take(n), n); }
    void skip(std::size_t n) { take(n); }
    // Pointer to the next n bytes, which are then consumed.
    const uint8_t* take(std::size_t n) {
        if (n > size_ - pos_) fail("unexpected end of file at byte " + std::to_string(size_));
        const uint8_t* r = p_ + pos_;
        pos_ += n;
        return r;
    }

    std::size_t pos() const { return pos_; }
    std::size_t size() const { return size_; }
    std::size_t remaining() const { return size_ - pos_; }
    const std::string& path() const { return path_; }
    [[noreturn]] void fail(const std::string& reason) const { throw FileError(path_, reason); }

private:
    const uint8_t* p_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::string path_;
};

// Whole-file reading and writing. Errors throw FileError with the path and the system's reason.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// The programs' own files (settings, the automatic copies' notes, the engine's log, the picture
// files), read without ever waiting: a FIFO, a device or a folder in a file's place is never
// opened, so a start cannot hang on one. Empty when there is no file (or the path is empty);
// throws FileError when the name holds something other than a regular file, or it cannot be
// read. At most `limit` bytes: the first ones, or with `tail` the last ones.
constexpr std::size_t kOwnFileLimit = 1 << 20;
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit = kOwnFileLimit, bool tail = false);

// A file's bytes for one parse: a regular file's cached pages mapped read-only (no copy, and no
// new memory for a file of megabytes), any other file read into memory. The file is expected to
// keep its size while the bytes are in use.
class FileBytes {
public:
    explicit FileBytes(const std::string& path);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();
    const uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::vector<uint8_t> read_;
};

// Writes beside the target and renames over it only when the whole write succeeded, so a failed
// write never destroys the previous file.
//
// kDurable also flushes the new file to the disk before the rename and the folder after it, so
// that a power cut right after the write leaves the old file or the new one, never an empty one.
// Files that can be made again from their inputs (built levels, pictures) skip that cost.
enum class WriteSync { kNone, kDurable };
void WriteFileReplacing(const std::string& path, const void* data, std::size_t size, WriteSync sync = WriteSync::kNone);
inline void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& data,
                               WriteSync sync = WriteSync::kNone) {
    WriteFileReplacing(path, data.data(), data.size(), sync);
}
// The file a write of path replaces: path itself, or where its symbolic links lead, so that a
// linked file is written through its link rather than the link replaced.
std::string WriteTarget(const std::string& path);
// Gives the file `to` the permission bits of the file `from`, when `from` exists.
void KeepFileMode(const std::string& from, const std::string& to);

// The same written in pieces: the file is made beside the target, and Commit renames it over the
// target (a symbolic link's target, keeping its permissions). A ReplacingFile destroyed without
// Commit (a failed write) removes what it wrote.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();
    void Write(const void* data, std::size_t size);
    void Commit(WriteSync sync = WriteSync::kNone);

private:
    std::string path_;    // as named, for messages
    std::string target_;  // what the rename replaces
    std::string tmp_;
    int fd_ = -1;
};
bool FileExists(const std::string& path);

}  // namespace vm
