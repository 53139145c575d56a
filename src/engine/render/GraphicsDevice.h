#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RectInt.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AsyncReadbackRequest;
class GpuResource;
class RenderTexture;

// The drawing backend: the GL ES 3.0 device on a window or an offscreen EGL context, or the null
// device that draws nothing and counts the same (logic tests, headless runs without GL). It owns
// the GPU copies of meshes, textures, render textures, materials and shader variants, reached
// through the objects' GpuResource slots, and counts every draw where it is issued.
//
// Main thread only, except QueueRelease.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // The installed device, else the process's null device.
    static GraphicsDevice& Current();
    // Makes `device` current (nullptr: back to the null device); the previous one is destroyed,
    // freeing everything it held.
    static void Install(std::unique_ptr<GraphicsDevice> device);
    // Hands a GPU copy back to the device that made it (any thread; freed at its next frame).
    static void QueueRelease(const GpuResource& resource);

    virtual std::string_view backendName() const = 0;
    virtual bool drawsPixels() const = 0;
    // The size of what the screen is drawn into: the window's drawable or the offscreen surface.
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void set_drawableSize(glm::ivec2 size) = 0;

    // Frame bracket: counts restart, handed-back copies are freed, readbacks are polled.
    void BeginFrame();
    void EndFrame();
    const FrameStats& frameStats() const { return stats_; }
    FrameStats& mutableFrameStats() { return stats_; }
    // The counts of the last finished frame.
    const FrameStats& lastFrameStats() const { return lastStats_; }

    // Where the next draws go (nullptr: the screen), and the pixel rectangle they cover.
    virtual void SetRenderTarget(RenderTexture* target, const RectInt& viewport) = 0;
    virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
    virtual void SetPassConstants(const PassConstants& constants) = 0;
    // Per-pass data that draw commands refer to by offset.
    virtual void SetDynamicGeometry(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices) = 0;
    virtual void SetInstanceData(std::span<const InstanceData> instances) = 0;
    // Skinning palettes, `bonesPerRow` matrices per row, rows in order.
    virtual void SetSkinPalettes(std::span<const glm::mat4> matrices, int bonesPerRow) = 0;
    // Issues one draw and counts it; a draw whose mesh, material or pass is unusable is dropped.
    void Draw(const DrawCommand& command);

    // Makes the GPU copy of a render texture now (drawing also does).
    virtual bool CreateRenderTexture(RenderTexture& texture) = 0;
    virtual void GenerateMips(RenderTexture& texture) = 0;
    // RGBA8 pixels of the rectangle, rows from the top (as Texture2D stores them). nullptr: the
    // screen.
    virtual std::vector<uint8_t> ReadPixels(RenderTexture* source, const RectInt& rect) = 0;
    // Starts an asynchronous read; the request completes in a later PollReadbacks.
    virtual void StartReadback(const std::shared_ptr<AsyncReadbackRequest>& request) = 0;
    // Completes the reads that finished (all of them when `wait`), calling their callbacks.
    virtual void PollReadbacks(bool wait) = 0;
    // Waits for every issued command (tests read what they drew).
    virtual void Finish() {}
    // Shows the finished frame on the window (nothing for offscreen and null devices).
    virtual void Present() {}

    // GPU copies alive now, after freeing what was handed back.
    LiveGpuObjects liveObjects();
    uint32_t serial() const { return serial_; }

protected:
    GraphicsDevice();
    // Draws; false when the command was dropped.
    virtual bool DoDraw(const DrawCommand& command) = 0;
    // Frees the copy in that slot (stale slots are ignored).
    virtual void Free(uint32_t index, uint32_t generation) = 0;
    virtual LiveGpuObjects CountLive() = 0;
    void FreeQueued();

private:
    uint32_t serial_;
    FrameStats stats_;
    FrameStats lastStats_;
};

}  // namespace engine
