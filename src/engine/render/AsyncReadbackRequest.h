#pragma once

#include "engine/render/RectInt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;

// A read of a render texture's pixels that does not stall the frame: the GL device copies them
// into a pixel buffer behind a fence and the render loop polls it once per frame; the callback
// runs on the main thread when the pixels are there (or the read failed).
class AsyncReadbackRequest {
public:
    using Callback = std::function<void(const AsyncReadbackRequest&)>;

    // Starts reading `rect` of `source` (nullptr: the screen); the whole texture when `rect` is
    // empty.
    static std::shared_ptr<AsyncReadbackRequest> Request(RenderTexture* source, Callback callback = {},
                                                         RectInt rect = {});

    bool done() const { return done_; }
    bool hasError() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // RGBA8, rows from the top; empty until done or after an error.
    const std::vector<uint8_t>& data() const { return data_; }
    const RectInt& rect() const { return rect_; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }

    // Blocks until the read has completed (its callback runs before this returns).
    void WaitForCompletion();

    // The device's side.
    explicit AsyncReadbackRequest(RectInt rect, Callback callback, RenderTexture* source = nullptr)
        : rect_(rect), callback_(std::move(callback)), source_(source) {}
    // What is read (nullptr: the screen); only valid while the read starts.
    RenderTexture* source() const { return source_; }
    void Complete(std::vector<uint8_t> pixels);
    void Fail(std::string error);

private:
    void Finish();

    RectInt rect_;
    Callback callback_;
    RenderTexture* source_ = nullptr;
    std::vector<uint8_t> data_;
    std::string error_;
    bool done_ = false;
};

}  // namespace engine
