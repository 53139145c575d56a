#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

// Replaces a file's content as one step: the bytes go to a fresh temporary file in the same
// folder, which is flushed to the disk and then renamed over the target, and the folder entry is
// flushed too. A crash or a full disk at any point leaves either the old file or the new one,
// never a truncated mix, which matters for the save files the game rewrites every few minutes.
class AtomicFile {
public:
    // Throws engine::IOException (naming the path and the system's reason) when the content could
    // not be put in place; the target is then untouched and no temporary file is left behind.
    static void Write(const std::filesystem::path& target, std::span<const uint8_t> bytes);

    // Removes the temporary files that writes of the target left behind when their process was
    // killed mid-write (those of processes that no longer run); returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);
};

}  // namespace engine
