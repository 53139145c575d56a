/*
 * Carries one pixel read from its start to its callback. Request fixes the rectangle and hands the
 * shared request to the device; Complete or Fail then stores the outcome, and both end in Finish.
 * The first outcome stands, as later ones return early.
 */
#include "engine/render/AsyncReadbackRequest.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<AsyncReadbackRequest> AsyncReadbackRequest::Request(RenderTexture* source, Callback callback,
                                                                    RectInt rect) {
    GraphicsDevice& device = GraphicsDevice::Current();
    if (rect.width <= 0 || rect.height <= 0) {
        glm::ivec2 size = source ? glm::ivec2(source->width(), source->height()) : device.drawableSize();
        rect = RectInt{0, 0, size.x, size.y};
    }
    auto request = std::make_shared<AsyncReadbackRequest>(rect, std::move(callback), source);
    device.StartReadback(request);
    return request;
}

void AsyncReadbackRequest::WaitForCompletion() {
    if (!done_) GraphicsDevice::Current().PollReadbacks(true);
}

void AsyncReadbackRequest::Complete(std::vector<uint8_t> pixels) {
    if (done_) return;
    data_ = std::move(pixels);
    Finish();
}

void AsyncReadbackRequest::Fail(std::string error) {
    if (done_) return;
    // hasError() tests the text for emptiness, so a failure without a message still needs some.
    error_ = error.empty() ? "the read failed" : std::move(error);
    data_.clear();
    Finish();
}

void AsyncReadbackRequest::Finish() {
    done_ = true;
    // done_ is already set here, so a callback that calls WaitForCompletion returns at once
    // instead of polling again.
    if (auto cb = std::move(callback_)) World::Guard("AsyncReadbackRequest callback", nullptr, [&] { cb(*this); });
}

}  // namespace engine
