#pragma once

#include "engine/render/RectInt.h"

#include <GLES3/gl3.h>

#include <deque>
#include <memory>

namespace engine {

class AsyncReadbackRequest;

// Reads in flight: each copies its rectangle into a pixel buffer behind a fence at start, and is
// mapped and handed to its request once the fence has passed.
class GlReadbacks {
public:
    GlReadbacks() = default;
    ~GlReadbacks();
    GlReadbacks(const GlReadbacks&) = delete;
    GlReadbacks& operator=(const GlReadbacks&) = delete;

    // The source framebuffer must be bound for reading. `halfFloat`: the source holds RGBA16F.
    void Start(const std::shared_ptr<AsyncReadbackRequest>& request, bool halfFloat);
    void Poll(bool wait);
    size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<AsyncReadbackRequest> request;
        GLuint buffer = 0;
        GLsync fence = nullptr;
        bool halfFloat = false;
    };
    void Finish(Pending& p);

    std::deque<Pending> pending_;
};

}  // namespace engine
