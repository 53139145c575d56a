/*
 * Copies framebuffer pixels to the CPU without stalling the frame that asks for them. Start queues
 * the copy into a pixel buffer and puts a fence behind it; Poll checks the fences and passes
 * finished entries to Finish, which maps the buffer, turns the picture top row first and completes
 * or fails the request. An entry owns its buffer and fence until Finish or the destructor releases
 * them, and both need the GL context.
 */
#include "engine/render/gl/GlReadbacks.h"

#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/gl/GlPixelConversion.h"

#include <vector>

namespace engine {

GlReadbacks::~GlReadbacks() {
    for (auto& p : pending_) {
        if (p.fence) glDeleteSync(p.fence);
        if (p.buffer) glDeleteBuffers(1, &p.buffer);
        p.request->Fail("the graphics device went away");
    }
}

void GlReadbacks::Start(const std::shared_ptr<AsyncReadbackRequest>& request, bool halfFloat) {
    const RectInt& r = request->rect();
    Pending p;
    p.request = request;
    p.halfFloat = halfFloat;
    // Four floats or four bytes per pixel: a 64 x 64 rectangle takes 65536 or 16384 bytes. Finish
    // must compute the same size.
    size_t bytes = static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * (halfFloat ? 16 : 4);
    glGenBuffers(1, &p.buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, p.buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound, the last argument is an offset into it, so the call queues a copy
    // instead of waiting for the pixels.
    glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, halfFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // Left bound, the buffer would also catch later glReadPixels calls meant for client memory.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    p.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the fence to the GPU now: a Poll that does not wait never flushes, so the fence might
    // otherwise not be reached.
    glFlush();
    pending_.push_back(std::move(p));
}

void GlReadbacks::Finish(Pending& p) {
    const RectInt& r = p.request->rect();
    size_t count = static_cast<size_t>(r.width) * static_cast<size_t>(r.height);
    size_t bytes = count * (p.halfFloat ? 16 : 4);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, p.buffer);
    const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    std::vector<uint8_t> pixels;
    bool flipped = false;
    if (mapped) {
        if (p.halfFloat) {
            pixels = GlPixelConversion::FloatsToRgba8(static_cast<const float*>(mapped), count);
        } else {
            // Rows are copied bottom-up straight out of the mapping: one pass over the picture
            // instead of zero-filling, copying and flipping it (three passes over 4 MB for a
            // 1024-pixel square, all on the main thread).
            const size_t rowBytes = static_cast<size_t>(r.width) * 4;
            const auto* source = static_cast<const uint8_t*>(mapped);
            pixels.reserve(bytes);
            for (int y = r.height - 1; y >= 0; --y) {
                const uint8_t* row = source + static_cast<size_t>(y) * rowBytes;
                pixels.insert(pixels.end(), row, row + rowBytes);
            }
            flipped = true;
        }
        // The mapped pointer is dead from here on; the pixels were copied out above.
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // GL objects are released before the request is told, so its callback finds the pack buffer
    // unbound and this entry finished.
    glDeleteSync(p.fence);
    glDeleteBuffers(1, &p.buffer);
    p.fence = nullptr;
    p.buffer = 0;
    if (!mapped) {
        p.request->Fail("the pixel buffer could not be mapped");
        return;
    }
    if (!flipped) GlPixelConversion::FlipRows(pixels, r.width, r.height);
    p.request->Complete(std::move(pixels));
}

void GlReadbacks::Poll(bool wait) {
    // Most frames read nothing back; an empty deque still allocates, so leave early.
    if (pending_.empty()) return;
    // Callbacks may start new reads: finish those that are done from a list taken now.
    std::deque<Pending> still;
    std::deque<Pending> done;
    for (auto& p : pending_) {
        // Without waiting the timeout is 0 and this only asks for the state. A failed wait also
        // counts as done, so the entry cannot stay pending forever.
        GLenum s = glClientWaitSync(p.fence, wait ? GL_SYNC_FLUSH_COMMANDS_BIT : 0, wait ? GL_TIMEOUT_IGNORED : 0);
        if (s == GL_ALREADY_SIGNALED || s == GL_CONDITION_SATISFIED) done.push_back(std::move(p));
        else if (s == GL_WAIT_FAILED) done.push_back(std::move(p));
        else still.push_back(std::move(p));
    }
    // Must come before the Finish loop: a read started by a callback is then appended to the new
    // list and not overwritten.
    pending_ = std::move(still);
    for (auto& p : done) Finish(p);
}

}  // namespace engine
