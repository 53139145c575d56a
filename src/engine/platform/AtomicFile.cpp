#include "engine/platform/AtomicFile.h"

#include "engine/core/Exception.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

std::atomic<uint64_t> g_tempCounter{0};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(error));
}

// Creates a temporary file next to the target under a name no other writer uses: the process id
// keeps processes apart, the counter keeps the threads and calls of this one apart, and O_EXCL
// refuses a leftover of an earlier run that happens to carry the same name.
int CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        tempPath += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter.fetch_add(1));
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) Fail("Cannot create the temporary file", tempPath, errno);
    }
    Fail("Cannot create a temporary file next to", target, EEXIST);
}

void WriteAll(int fd, std::span<const uint8_t> bytes, const std::filesystem::path& tempPath) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", tempPath, errno);
        }
        done += static_cast<size_t>(n);
    }
}

void SyncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("Cannot open the folder", folder, errno);
    // Some file systems cannot sync a folder (EINVAL); the rename has happened all the same.
    int rc = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (rc != 0 && error != EINVAL) Fail("Cannot flush the folder", folder, error);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    std::filesystem::path tempPath;
    int fd = CreateTemp(target, tempPath);
    try {
        WriteAll(fd, bytes, tempPath);
        if (::fsync(fd) != 0) Fail("Cannot flush", tempPath, errno);
        int rc = ::close(fd);
        fd = -1;
        if (rc != 0) Fail("Cannot close", tempPath, errno);
        if (::rename(tempPath.c_str(), target.c_str()) != 0) Fail("Cannot replace", target, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    SyncFolder(target);
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + ".tmp-";
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // "<target>.tmp-<pid>-<counter>": keep the files of processes that still run.
        std::string rest = name.substr(prefix.size());
        size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
