#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine {

// Replaces a file's content as one step: the bytes go to a fresh temporary file in the same
// folder, which is flushed to the disk and then renamed over the target, and the folder entry is
// flushed too. A crash or a full disk at any point leaves either the old file or the new one,
// never a truncated mix, which matters for the save files the game rewrites every few minutes.
//
// Failures throw engine::IOException naming the path and the system's reason; a full storage
// throws its kind, engine::StorageFullException. The target is then untouched and no temporary
// file is left behind.
class AtomicFile {
public:
    // Writes the whole content at once.
    static void Write(const std::filesystem::path& target, std::span<const uint8_t> bytes);

    // Removes the temporary files that writes of the target left behind when their process was
    // killed mid-write (those of processes that no longer run); returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);

    // A content written piece by piece (an archive entry streamed out), put in place by Commit.
    // Dropped without Commit, the temporary file goes and the target keeps its old content.
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Append(std::span<const uint8_t> bytes);
    void Commit();

    // Tests play a full or failing disk through this: it is asked before every write of bytes
    // to a file and answers 0 to let it through or a system error code (ENOSPC for a full disk)
    // that fails the write as the system would. An empty gate lets every write through.
    using WriteGate = std::function<int(const std::filesystem::path& target, size_t bytes)>;
    static void SetWriteGateForTests(WriteGate gate);

private:
    std::filesystem::path target_;
    std::filesystem::path tempPath_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace engine
