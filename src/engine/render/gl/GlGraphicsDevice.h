#pragma once

#include "engine/render/GpuHandlePool.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderVariantKey.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlMaterialLayout.h"
#include "engine/render/gl/GlMeshBuffers.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlReadbacks.h"
#include "engine/render/gl/GlRenderTarget.h"

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Material;
class Shader;
class Texture;

// The GL ES 3.0 device (the same code on phones and desktop): GPU copies of meshes (vertex
// arrays), textures, render textures (framebuffers), materials (a uniform buffer each) and shader
// variants (programs compiled on first use), freed when their objects go. Offscreen, the screen
// is a framebuffer of its own, read back for screenshots.
class GlGraphicsDevice final : public GraphicsDevice {
public:
    // The context must be current on this thread. `screenSize`: the offscreen screen's size.
    GlGraphicsDevice(std::unique_ptr<GlContext> context, glm::ivec2 screenSize);
    ~GlGraphicsDevice() override;

    std::string_view backendName() const override { return "gles3"; }
    bool drawsPixels() const override { return true; }
    glm::ivec2 drawableSize() const override;
    void set_drawableSize(glm::ivec2 size) override;

    void SetRenderTarget(RenderTexture* target, const RectInt& viewport) override;
    void Clear(bool color, bool depth, const Color& clearColor) override;
    void SetPassConstants(const PassConstants& constants) override;
    void SetDynamicGeometry(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices) override;
    void SetInstanceData(std::span<const InstanceData> instances) override;
    void SetSkinPalettes(std::span<const glm::mat4> matrices, int bonesPerRow) override;
    bool CreateRenderTexture(RenderTexture& texture) override;
    void GenerateMips(RenderTexture& texture) override;
    std::vector<uint8_t> ReadPixels(RenderTexture* source, const RectInt& rect) override;
    void StartReadback(const std::shared_ptr<AsyncReadbackRequest>& request) override;
    void PollReadbacks(bool wait) override;
    void Finish() override;
    void Present() override;

    const GlContext& context() const { return *context_; }

protected:
    bool DoDraw(const DrawCommand& command) override;
    void Free(uint32_t index, uint32_t generation) override;
    LiveGpuObjects CountLive() override;

private:
    enum class Kind { Mesh, Texture, RenderTarget, Material, Shader };
    struct ShaderPrograms {
        explicit ShaderPrograms(const Shader& shader) : layout(shader) {}
        GlMaterialLayout layout;
        // nullptr: the variant failed to compile (logged once).
        std::map<ShaderVariantKey, std::unique_ptr<GlProgram>> variants;
    };
    struct Payload {
        Kind kind = Kind::Mesh;
        std::unique_ptr<GlMeshBuffers> mesh;
        GLuint texture = 0;
        uint64_t samplingVersion = 0;
        std::unique_ptr<GlRenderTarget> target;
        GLuint uniformBuffer = 0;
        const Shader* blockShader = nullptr;
        uint64_t blockVersion = 0;
        std::unique_ptr<ShaderPrograms> programs;
    };

    void Destroy(Payload& p);
    GlMeshBuffers* MeshBuffers(const Mesh& mesh);
    ShaderPrograms& Programs(const Shader& shader);
    GlProgram* Program(const Shader& shader, const ShaderVariantKey& key);
    void BindMaterialBlock(const Material& material, const Shader& shader, const GlMaterialLayout& layout);
    GlRenderTarget* Target(RenderTexture& texture);
    // The GL texture to sample for `texture` (a default one when it is unset or unusable).
    GLuint TextureName(const Texture* texture, const std::string& fallback);
    GLuint DefaultTexture(const std::string& name);
    void ApplyState(const Shader& shader, int pass, const Material& material, bool uvSpace);
    // Binds the framebuffer of `source` (nullptr: the screen) for reading; nullptr when it
    // cannot be read as colour.
    bool BindForReading(RenderTexture* source, const RectInt& rect, bool& halfFloat);

    std::unique_ptr<GlContext> context_;
    GpuHandlePool<Payload> pool_;
    std::unique_ptr<GlRenderTarget> screen_;  // offscreen only
    glm::ivec2 screenSize_;
    GlReadbacks readbacks_;

    GLuint frameBlock_ = 0;
    GLuint dynamicVao_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint paletteTexture_ = 0;
    GLuint noShadowTexture_ = 0;
    std::map<std::string, GLuint> defaults_;
    size_t dynamicVertexCapacity_ = 0, dynamicIndexCapacity_ = 0, instanceCapacity_ = 0;

    RenderTexture* currentTarget_ = nullptr;
    GLuint currentFramebuffer_ = 0;
    bool targetUnusable_ = false;  // the current target could not be made: draws are dropped
    std::vector<GLuint> textureNames_;
    GLuint shadowMapTexture_ = 0;
    std::set<const RenderTexture*> failedTargets_;
    float maxAniso_ = 1.0f;
    bool halfFloatTargets_ = false;
    std::vector<uint8_t> scratch_;
};

}  // namespace engine
