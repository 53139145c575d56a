/*
 * Puts a write gate into AtomicFile that charges each write against a byte budget, and takes it
 * out again on destruction. One mutex covers the budget and the refusal list, so writes and the
 * test's queries may come from different threads.
 */
#include "support/FullDisk.h"

#include "engine/platform/AtomicFile.h"

#include <cerrno>

namespace testing_support {

FullDisk::FullDisk(size_t freeBytes) : free_(freeBytes) {
    engine::AtomicFile::SetWriteGateForTests([this](const std::filesystem::path& target, size_t bytes) {
        std::lock_guard lock(mutex_);
        // A write of exactly the remaining size still fits: with 100 free, 100 passes and leaves
        // 0, then 1 is refused.
        if (bytes > free_) {
            refused_.push_back(target);
            return ENOSPC;
        }
        free_ -= bytes;
        return 0;
    });
}

FullDisk::~FullDisk() { engine::AtomicFile::SetWriteGateForTests({}); }

void FullDisk::SetFreeBytes(size_t freeBytes) {
    std::lock_guard lock(mutex_);
    free_ = freeBytes;
}

size_t FullDisk::refusals() const {
    std::lock_guard lock(mutex_);
    return refused_.size();
}

std::vector<std::filesystem::path> FullDisk::refusedTargets() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

}  // namespace testing_support
