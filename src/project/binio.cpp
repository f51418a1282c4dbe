#include "binio.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace vm {
namespace {

std::string SystemReason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Flushes the folder holding path, so that a rename into it survives a power cut. The file is
// already in place when this runs; a folder that cannot be opened for syncing is not an error.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    Fd d;
    d.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd < 0) return;
    if (::fsync(d.fd) != 0 && errno != EINVAL) throw FileError(path, SystemReason("cannot write"));
}

}  // namespace

namespace {

// Opens a file for reading and tells its size as the system knows it (0 when it does not).
std::size_t OpenForReading(const std::string& path, Fd& f) {
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) throw FileError(path, SystemReason("cannot open"));
    struct stat st{};
    if (::fstat(f.fd, &st) != 0) throw FileError(path, SystemReason("cannot read"));
    if (S_ISDIR(st.st_mode)) throw FileError(path, "is a folder, not a file");
    return st.st_size > 0 ? std::size_t(st.st_size) : 0;
}

// Reads until n bytes are in or the file ends; returns how many came.
std::size_t ReadUpTo(int fd, uint8_t* dst, std::size_t n, const std::string& path) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, dst + got, n - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, SystemReason("cannot read"));
        }
        if (r == 0) break;
        got += std::size_t(r);
    }
    return got;
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    Fd f;
    std::vector<uint8_t> data(OpenForReading(path, f));
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) data.resize(data.size() + 65536);  // file grew or size unknown
        const std::size_t n = ReadUpTo(f.fd, data.data() + got, data.size() - got, path);
        got += n;
        if (got < data.size()) break;
    }
    data.resize(got);
    return data;
}

std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit, bool tail) {
    if (path.empty()) return std::nullopt;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw FileError(path, SystemReason("cannot read"));
    }
    if (!S_ISREG(st.st_mode)) throw FileError(path, "is not a regular file; it was not read");
    // Should a FIFO take the file's place after the look, the open still does not wait for it.
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError(path, SystemReason("cannot open"));
    }
    if (::fstat(f.fd, &st) != 0) throw FileError(path, SystemReason("cannot read"));
    if (!S_ISREG(st.st_mode)) throw FileError(path, "is not a regular file; it was not read");
    const std::size_t size = st.st_size > 0 ? std::size_t(st.st_size) : 0;
    if (tail && size > limit && ::lseek(f.fd, off_t(size - limit), SEEK_SET) < 0)
        throw FileError(path, SystemReason("cannot read"));
    std::string text(std::min(size, limit), '\0');
    text.resize(ReadUpTo(f.fd, reinterpret_cast<uint8_t*>(text.data()), text.size(), path));
    return text;
}

FileBytes::FileBytes(const std::string& path) {
    Fd f;
    const std::size_t size = OpenForReading(path, f);
    struct stat st{};
    if (size > 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode)) {
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, f.fd, 0);
        if (p != MAP_FAILED) {
            data_ = static_cast<const uint8_t*>(p);
            size_ = size;
            mapped_ = true;
            return;
        }
    }
    // Not a regular file, or it cannot be mapped: read it as a stream.
    read_ = ReadWholeFile(path);
    data_ = read_.data();
    size_ = read_.size();
}

FileBytes::~FileBytes() {
    if (mapped_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

std::string WriteTarget(const std::string& path) {
    std::string target = path;
    // A bounded walk: a loop of links ends it, and the rename then fails with its own reason.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string link(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0 || std::size_t(n) >= link.size()) break;
        link.resize(std::size_t(n));
        const std::size_t slash = target.find_last_of('/');
        target = link[0] == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
    return target;
}

void KeepFileMode(const std::string& from, const std::string& to) {
    struct stat st{};
    if (::stat(from.c_str(), &st) == 0) ::chmod(to.c_str(), st.st_mode & 07777);
}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path), target_(WriteTarget(path)) {
    static std::atomic<unsigned> counter{0};
    tmp_ = target_ + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) throw FileError(path, SystemReason("cannot create"));
}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(tmp_.c_str());
    }
}

void ReplacingFile::Write(const void* data, std::size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd_, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FileError(path_, SystemReason("cannot write"));
        done += std::size_t(n);
    }
}

void ReplacingFile::Commit(WriteSync sync) {
    // Keep the permissions of the file being replaced.
    struct stat st{};
    if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    if (sync == WriteSync::kDurable && ::fsync(fd_) != 0) throw FileError(path_, SystemReason("cannot write"));
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0 || ::rename(tmp_.c_str(), target_.c_str()) != 0) {
        std::string reason = SystemReason("cannot write");
        ::unlink(tmp_.c_str());
        throw FileError(path_, reason);
    }
    if (sync == WriteSync::kDurable) SyncFolderOf(target_);
}

void WriteFileReplacing(const std::string& path, const void* data, std::size_t size, WriteSync sync) {
    ReplacingFile f(path);
    f.Write(data, size);
    f.Commit(sync);
}

bool FileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace vm
