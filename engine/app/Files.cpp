#include "engine/app/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string failure(const std::string& tPath, int tErrno) {
    return "cannot write " + tPath + ": " + std::strerror(tErrno);
}

// Every byte, across short writes and interrupted calls; false with errno set.
bool writeAll(int tFd, std::string_view tBytes) {
    while (!tBytes.empty()) {
        const ssize_t n = ::write(tFd, tBytes.data(), tBytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        tBytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file a path names once its symbolic links are followed; the path itself when it names no
// link or a link to nothing.
std::string followLinks(const std::string& tPath) {
    struct stat link {};
    if (::lstat(tPath.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return tPath;
    char* real = ::realpath(tPath.c_str(), nullptr);
    if (!real) return tPath;
    std::string target = real;
    std::free(real);
    return target;
}

// A device or a pipe: there is no file to replace, only bytes to hand over.
bool writeInPlace(const std::string& tPath, std::string_view tBytes, std::string& tError) {
    const int fd = ::open(tPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        tError = failure(tPath, errno);
        return false;
    }
    const bool written = writeAll(fd, tBytes);
    const int writeErrno = errno;
    if (::close(fd) != 0 && written) {
        tError = failure(tPath, errno);
        return false;
    }
    if (!written) tError = failure(tPath, writeErrno);
    return written;
}

// A new file beside tTarget that no other writer picks: the process id and a counter in its name.
int createTemporary(const std::string& tTarget, std::string& tTemp) {
    static std::atomic<unsigned> counter{0};
    const fs::path target(tTarget);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(counter.fetch_add(1)) + ".tmp";
        tTemp = (target.parent_path() / name).string();
        const int fd = ::open(tTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The rename is on the disk only once the folder that holds the name is synced; a failure here
// leaves a file that is whole either way, so it is not an error.
void syncFolderOf(const std::string& tPath) {
    std::string folder = fs::path(tPath).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool readWholeFile(const std::string& tPath, std::string& tOut) {
    std::ifstream in(tPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    tOut = std::move(text).str();
    return true;
}

bool readRegularFile(const std::string& tPath, size_t tMaxBytes, std::string& tOut, std::string& tError) {
    // Non-blocking, so that a pipe is refused rather than waited on.
    const int fd = ::open(tPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        tError = "cannot read " + tPath + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        tError = "cannot read " + tPath + ": not a regular file";
    } else {
        bytes.resize(tMaxBytes + 1);
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                tError = "cannot read " + tPath + ": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        if (tError.empty() && got > tMaxBytes)
            tError = "cannot read " + tPath + ": larger than " + std::to_string(tMaxBytes) + " bytes";
        bytes.resize(got);
    }
    ::close(fd);
    if (!tError.empty()) return false;
    tOut = std::move(bytes);
    return true;
}

bool writeFileAtomically(const std::string& tPath, std::string_view tBytes, std::string& tError) {
    const std::string target = followLinks(tPath);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            tError = failure(tPath, EISDIR);
            return false;
        }
        return writeInPlace(target, tBytes, tError);
    }

    std::string temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) {
        tError = failure(tPath, errno);
        return false;
    }
    // The new file keeps the permissions the old one had.
    bool ok = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, tBytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        tError = failure(tPath, error);
        return false;
    }
    syncFolderOf(target);
    return true;
}

std::string executableFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return program.parent_path().string();
}

}  // namespace engine
