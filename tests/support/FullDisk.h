#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

namespace testing_support {

// Plays a full data folder for the engine's file layer while it lives: writes through AtomicFile
// (saves, bundle files, preferences, paint files) take bytes from a budget of free space, and a
// write that does not fit fails with ENOSPC, as the system would answer on a full disk. Nothing
// touches the real disk's space.
class FullDisk {
public:
    explicit FullDisk(size_t freeBytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Space comes back (or goes): the budget from now on.
    void SetFreeBytes(size_t freeBytes);
    // Writes refused so far, and the files they were for.
    size_t refusals() const;
    std::vector<std::filesystem::path> refusedTargets() const;

private:
    mutable std::mutex mutex_;
    size_t free_;
    std::vector<std::filesystem::path> refused_;
};

}  // namespace testing_support
