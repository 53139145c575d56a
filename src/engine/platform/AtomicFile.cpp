#include "engine/platform/AtomicFile.h"

#include "engine/core/Exception.h"
#include "engine/platform/StorageFullException.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

namespace {

std::atomic<uint64_t> g_tempCounter{0};

std::mutex g_gateMutex;
std::shared_ptr<const AtomicFile::WriteGate> g_gate;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    std::string message = what + " '" + path.string() + "': " + std::strerror(error);
    if (StorageFullException::IsStorageFullCode(error)) throw StorageFullException(message);
    throw IOException(message);
}

// 0, or the error code the test gate answers for this write.
int GateRefusal(const std::filesystem::path& target, size_t bytes) {
    std::shared_ptr<const AtomicFile::WriteGate> gate;
    {
        std::lock_guard lock(g_gateMutex);
        gate = g_gate;
    }
    return gate && *gate ? (*gate)(target, bytes) : 0;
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

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    fd_ = CreateTemp(target_, tempPath_);
}

AtomicFile::~AtomicFile() {
    if (committed_) return;
    if (fd_ >= 0) ::close(fd_);
    ::unlink(tempPath_.c_str());
}

void AtomicFile::Append(std::span<const uint8_t> bytes) {
    if (fd_ < 0) throw InvalidOperationException("The file '" + target_.string() + "' is no longer open for writing.");
    if (bytes.empty()) return;
    if (int refusal = GateRefusal(target_, bytes.size())) Fail("Cannot write", tempPath_, refusal);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", tempPath_, errno);
        }
        done += static_cast<size_t>(n);
    }
}

void AtomicFile::Commit() {
    if (fd_ < 0) throw InvalidOperationException("The file '" + target_.string() + "' is no longer open for writing.");
    // A file system that allocates late reports a full disk only here.
    if (::fsync(fd_) != 0) Fail("Cannot flush", tempPath_, errno);
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) Fail("Cannot close", tempPath_, errno);
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail("Cannot replace", target_, errno);
    committed_ = true;
    SyncFolder(target_);
}

void AtomicFile::Write(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    AtomicFile file(target);
    file.Append(bytes);
    file.Commit();
}

void AtomicFile::SetWriteGateForTests(WriteGate gate) {
    auto shared = gate ? std::make_shared<const WriteGate>(std::move(gate)) : nullptr;
    std::lock_guard lock(g_gateMutex);
    g_gate = std::move(shared);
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
