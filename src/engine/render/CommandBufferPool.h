#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class CommandBuffer;

// Command buffers for render passes, taken each frame and handed back: a released buffer is
// emptied and kept, so passes that run every frame reuse the same few. Main thread only.
class CommandBufferPool {
public:
    static CommandBuffer& Get(std::string_view name);
    static void Release(CommandBuffer& buffer);
    static int freeCount();
};

}  // namespace engine
