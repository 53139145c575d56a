/*
 * Lends out command buffers from a shared pool, making a new one only when none is free. Get and
 * Release are meant to be paired.
 */
#include "engine/render/CommandBufferPool.h"

#include "engine/render/CommandBuffer.h"

#include <algorithm>

namespace engine {
namespace {

struct Pool {
    // Owned through pointers, so buffers already lent out stay in place when this vector grows.
    std::vector<std::unique_ptr<CommandBuffer>> all;
    std::vector<CommandBuffer*> free;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

CommandBuffer& CommandBufferPool::Get(std::string_view name) {
    Pool& pool = ThePool();
    CommandBuffer* buffer = nullptr;
    if (!pool.free.empty()) {
        buffer = pool.free.back();
        pool.free.pop_back();
    } else {
        pool.all.push_back(std::make_unique<CommandBuffer>());
        // Room for every buffer made, so that handing them back does not allocate.
        pool.free.reserve(pool.all.size());
        buffer = pool.all.back().get();
    }
    // Kept when it is the same name, as it is for a pass that runs every frame.
    if (buffer->name() != name) buffer->set_name(std::string(name));
    return *buffer;
}

void CommandBufferPool::Release(CommandBuffer& buffer) {
    Pool& pool = ThePool();
    buffer.Clear();
    // Releasing a buffer twice must not list it twice, or two later Get calls would share it.
    if (std::find(pool.free.begin(), pool.free.end(), &buffer) == pool.free.end()) pool.free.push_back(&buffer);
}

int CommandBufferPool::freeCount() { return static_cast<int>(ThePool().free.size()); }

}  // namespace engine
