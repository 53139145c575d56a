#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::json {

// Storage for the long texts and the container blocks of one parsed document, released all at
// once. A 1 MB save is tens of thousands of such pieces; taking them one by one from the heap
// and giving them back one by one cost more than parsing them. Values built on an arena borrow
// their storage (JsonValue frees none of it) and must not outlive the arena.
class JsonArena {
public:
    // `expectedBytes` sizes the first block (for a document, about the size of its text).
    explicit JsonArena(size_t expectedBytes = 0) : nextBlock_(expectedBytes < kMinBlock ? kMinBlock : expectedBytes) {}
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // `bytes` of storage aligned to 8, valid until the arena goes.
    void* Allocate(size_t bytes) {
        bytes = (bytes + 7) & ~size_t{7};
        if (bytes > static_cast<size_t>(end_ - next_)) return AllocateSlow(bytes);
        void* p = next_;
        next_ += bytes;
        return p;
    }

private:
    static constexpr size_t kMinBlock = 4096;

    void* AllocateSlow(size_t bytes);

    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    unsigned char* next_ = nullptr;
    unsigned char* end_ = nullptr;
    size_t nextBlock_;
};

}  // namespace engine::json
