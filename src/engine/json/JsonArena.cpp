#include "engine/json/JsonArena.h"

#include <new>

namespace engine::json {

void* JsonArena::AllocateSlow(size_t bytes) {
    size_t size = nextBlock_ > bytes ? nextBlock_ : bytes;
    // The tail of the current block is abandoned; blocks grow, so that is a small share.
    blocks_.push_back(std::unique_ptr<unsigned char[]>(new unsigned char[size]));
    next_ = blocks_.back().get();
    end_ = next_ + size;
    nextBlock_ = size * 2;
    void* p = next_;
    next_ += bytes;
    return p;
}

}  // namespace engine::json
