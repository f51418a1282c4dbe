#include "binio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) throw FileError(path, SystemReason("cannot open"));
    struct stat st{};
    if (::fstat(f.fd, &st) != 0) throw FileError(path, SystemReason("cannot read"));
    if (S_ISDIR(st.st_mode)) throw FileError(path, "is a folder, not a file");
    std::vector<uint8_t> data;
    data.resize(st.st_size > 0 ? std::size_t(st.st_size) : 0);
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) data.resize(data.size() + 65536);  // file grew or size unknown
        ssize_t n = ::read(f.fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, SystemReason("cannot read"));
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    data.resize(got);
    return data;
}

void WriteFileReplacing(const std::string& path, const void* data, std::size_t size, WriteSync sync) {
    static std::atomic<unsigned> counter{0};
    const std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    Fd f;
    f.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd < 0) throw FileError(path, SystemReason("cannot create"));
    const auto* p = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(f.fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string reason = SystemReason("cannot write");
            ::unlink(tmp.c_str());
            throw FileError(path, reason);
        }
        done += std::size_t(n);
    }
    // Keep the permissions of the file being replaced.
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) ::fchmod(f.fd, st.st_mode & 07777);
    if (sync == WriteSync::kDurable && ::fsync(f.fd) != 0) {
        std::string reason = SystemReason("cannot write");
        ::unlink(tmp.c_str());
        throw FileError(path, reason);
    }
    int rc = ::close(f.fd);
    f.fd = -1;
    if (rc != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string reason = SystemReason("cannot write");
        ::unlink(tmp.c_str());
        throw FileError(path, reason);
    }
    if (sync == WriteSync::kDurable) SyncFolderOf(path);
}

bool FileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace vm
