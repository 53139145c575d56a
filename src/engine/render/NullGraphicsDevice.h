#pragma once

#include "engine/render/GpuHandlePool.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderVariantKey.h"

#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace engine {

class Shader;
class Texture;

// The device of logic tests and of headless runs without GL: no pixels, but the same draw
// counting and the same bookkeeping of GPU copies as the GL device (a copy is "made" the first
// time a draw uses an object and freed when the object goes), so leaks and budgets show headless.
// Reads give zeros; asynchronous reads complete at the next poll.
class NullGraphicsDevice final : public GraphicsDevice {
public:
    NullGraphicsDevice() : pool_(serial()) {}

    // Told each draw that was issued, with the target it went to (logic tests check the order
    // and contents of what would be drawn).
    using DrawRecorder = std::function<void(const DrawCommand&, const RenderTexture* target)>;
    void set_drawRecorder(DrawRecorder recorder) { recorder_ = std::move(recorder); }

    std::string_view backendName() const override { return "null"; }
    bool drawsPixels() const override { return false; }
    glm::ivec2 drawableSize() const override { return drawable_; }
    void set_drawableSize(glm::ivec2 size) override { drawable_ = size; }

    void SetRenderTarget(RenderTexture* target, const RectInt& viewport) override;
    void Clear(bool, bool, const Color&) override {}
    void SetPassConstants(const PassConstants&) override {}
    void SetDynamicGeometry(std::span<const DynamicVertex>, std::span<const uint32_t>) override {}
    void SetInstanceData(std::span<const InstanceData>) override {}
    void SetSkinPalettes(std::span<const glm::mat4>, int) override {}
    bool CreateRenderTexture(RenderTexture& texture) override;
    void GenerateMips(RenderTexture&) override {}
    std::vector<uint8_t> ReadPixels(RenderTexture* source, const RectInt& rect) override;
    void StartReadback(const std::shared_ptr<AsyncReadbackRequest>& request) override;
    void PollReadbacks(bool wait) override;

protected:
    bool DoDraw(const DrawCommand& command) override;
    void Free(uint32_t index, uint32_t generation) override;
    LiveGpuObjects CountLive() override;

private:
    enum class Kind { Mesh, Texture, RenderTarget, Material, Shader };
    struct BoundTexture {
        const Texture* texture;
        Kind kind;
    };
    struct Payload {
        Kind kind = Kind::Mesh;
        std::set<ShaderVariantKey> variants;  // shaders: the variants "compiled"
        // Materials: what their shader reads of them, looked up once per version of the material
        // rather than by property name on every draw (the material keeps the textures alive).
        uint64_t boundVersion = 0;
        const Shader* boundShader = nullptr;
        uint64_t boundShaderVersion = 0;
        size_t boundShaderKeywords = 0;
        uint64_t keywordMask = 0;
        std::vector<BoundTexture> textures;
    };
    void Touch(GpuResource& slot, Kind kind);
    void TouchTexture(const Texture* texture);

    GpuHandlePool<Payload> pool_;
    DrawRecorder recorder_;
    const RenderTexture* target_ = nullptr;
    glm::ivec2 drawable_{1080, 1920};
    std::deque<std::shared_ptr<AsyncReadbackRequest>> pending_;
    std::deque<std::shared_ptr<AsyncReadbackRequest>> polling_;  // the batch being completed
};

}  // namespace engine
