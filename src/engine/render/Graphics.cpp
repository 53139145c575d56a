/*
 * Issues single draws, clears and readbacks on the current device, outside any draw list. Each
 * drawing function binds its target at full size, fills fresh pass constants, draws, and then
 * refreshes mipmaps if the target asks for that. None of them puts the earlier target back.
 * DrawMeshNow and ClearRenderTarget work on RenderTexture::active(), the others on the texture
 * they are given.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

glm::ivec2 SizeOf(RenderTexture* target) {
    return target ? glm::ivec2(target->width(), target->height()) : GraphicsDevice::Current().drawableSize();
}

void Target(RenderTexture* target) {
    glm::ivec2 size = SizeOf(target);
    GraphicsDevice::Current().SetRenderTarget(target, RectInt{0, 0, size.x, size.y});
}

void AfterDraw(RenderTexture* target) {
    if (target && target->mipmaps() && target->descriptor().autoGenerateMips) GraphicsDevice::Current().GenerateMips(*target);
}

// Made on first use and shared by each plain Blit; if the shader isn't found then, the error
// shader stays for good.
Material& CopyMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto shader = Shader::Find("Engine/Blit");
        return std::make_shared<Material>(shader ? shader : Shader::ErrorShader(), "Blit");
    }();
    return *material;
}

}  // namespace

void Graphics::Blit(const Texture* source, RenderTexture* dest, Material* material, int pass) {
    Material& m = material ? *material : CopyMaterial();
    const Shader* shader = m.shader().get();
    if (!shader) return;
    // The material keeps a reference only for this draw; the caller owns the source.
    m.SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, const_cast<Texture*>(source)));
    Target(dest);
    GraphicsDevice& device = GraphicsDevice::Current();
    PassConstants pc;
    pc.targetSize = glm::vec2(SizeOf(dest));
    pc.time = static_cast<float>(Time::time());  // full-screen effects may move
    device.SetPassConstants(pc);
    // View and projection stay identity, so a quad of side 2 matches the width of clip space,
    // which runs from -1 to 1.
    static std::shared_ptr<Mesh> quad = Primitives::Quad(2.0f);
    DrawCommand c;
    c.mesh = quad.get();
    c.material = &m;
    // With three passes, -1 gives 0 to 2 and 1 gives just 1; a pass of 3 or more fails the second
    // loop test and draws nothing.
    int first = pass < 0 ? 0 : pass, last = pass < 0 ? shader->passCount() - 1 : pass;
    for (int p = first; p <= last && p < shader->passCount(); ++p) {
        c.pass = p;
        device.Draw(c);
    }
    // The pointer set above owns nothing, so it must not stay in the material after the call. A
    // _MainTex that the caller's material had before isn't restored.
    m.SetTexture("_MainTex", nullptr);
    AfterDraw(dest);
}

void Graphics::DrawMeshInUVSpace(RenderTexture* target, const Mesh& mesh, int subMesh, const Material& material,
                                 int pass, const glm::mat4& objectToWorld, int uvChannel) {
    // A negative channel in a DrawCommand means ordinary positioning, so it is refused before it
    // reaches the device.
    if (uvChannel < 0 || uvChannel >= Mesh::kMaxUvChannels) {
        Log::Warning("[Graphics] No UV channel " + std::to_string(uvChannel));
        return;
    }
    Target(target);
    GraphicsDevice& device = GraphicsDevice::Current();
    PassConstants pc;
    pc.targetSize = glm::vec2(SizeOf(target));
    device.SetPassConstants(pc);
    DrawCommand c;
    c.mesh = &mesh;
    c.subMesh = subMesh;
    c.material = &material;
    c.pass = pass;
    c.model = objectToWorld;
    c.uvSpaceChannel = uvChannel;
    c.receiveShadows = false;
    device.Draw(c);
    AfterDraw(target);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const glm::mat4& objectToWorld, const Material& material, int pass,
                           const glm::mat4& view, const glm::mat4& projection, int subMesh) {
    RenderTexture* target = RenderTexture::active();
    Target(target);
    GraphicsDevice& device = GraphicsDevice::Current();
    PassConstants pc;
    pc.view = view;
    pc.projection = projection;
    // The camera stands at the translation of the inverse view: a view that only moves the world
    // by -5 in z gives a camera at z = 5.
    pc.cameraPosition = glm::vec3(glm::inverse(view)[3]);
    pc.targetSize = glm::vec2(SizeOf(target));
    device.SetPassConstants(pc);
    DrawCommand c;
    c.mesh = &mesh;
    c.subMesh = subMesh;
    c.material = &material;
    c.pass = pass;
    c.model = objectToWorld;
    c.receiveShadows = false;
    device.Draw(c);
    AfterDraw(target);
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
    Target(RenderTexture::active());
    // The device takes colour before depth, the reverse of this function's parameters.
    GraphicsDevice::Current().Clear(clearColor, clearDepth, color);
}

std::vector<uint8_t> Graphics::ReadPixels(RenderTexture* source, RectInt rect) {
    glm::ivec2 size = SizeOf(source);
    // An empty rectangle means the whole source, whatever its x and y.
    if (rect.width <= 0 || rect.height <= 0) rect = RectInt{0, 0, size.x, size.y};
    if (rect.x < 0 || rect.y < 0 || rect.xMax() > size.x || rect.yMax() > size.y) {
        Log::Warning("[Graphics] ReadPixels: the rectangle lies outside the source");
        return {};
    }
    return GraphicsDevice::Current().ReadPixels(source, rect);
}

std::shared_ptr<Texture2D> Graphics::ReadTexture(RenderTexture* source) {
    glm::ivec2 size = SizeOf(source);
    auto pixels = ReadPixels(source);
    // Four bytes per pixel: 64 by 32 needs 8192. A read that comes back empty or short gives null
    // instead of a texture.
    if (pixels.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) return nullptr;
    return std::make_shared<Texture2D>(source ? source->name() : "Screen", size.x, size.y, std::move(pixels));
}

}  // namespace engine
