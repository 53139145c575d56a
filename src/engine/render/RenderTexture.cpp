/*
 * Normalises descriptors, leaves the GPU work to the graphics device and passes temporaries
 * through RenderTexturePool. A texture's size and format are fixed by its checked descriptor,
 * while its sampling can change later through Texture's setters. The active target is one plain
 * pointer shared by all render textures and owns nothing.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {
RenderTexture* g_active = nullptr;

RenderTextureDescriptor Checked(RenderTextureDescriptor d) {
    // GL ES 3.0 guarantees 2048; the device clamps further to what it has.
    d.width = std::clamp(d.width, 1, 8192);
    d.height = std::clamp(d.height, 1, 8192);
    // Anything but 0 and 16 becomes 24, so requests for 24 and 32 bits end up with equal
    // descriptors.
    if (d.depthBufferBits != 0 && d.depthBufferBits != 16) d.depthBufferBits = 24;
    if (d.colorFormat == RenderTextureFormat::Depth) d.useMipMap = false;
    return d;
}
}  // namespace

// Mixes in every field that operator== compares, so equal descriptors give equal hashes; a field
// added to one belongs in the other.
size_t RenderTextureDescriptor::Hash() const {
    size_t h = std::hash<int>()(width);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<int>()(height));
    mix(static_cast<size_t>(colorFormat));
    mix(static_cast<size_t>(depthBufferBits));
    mix(useMipMap ? 1 : 0);
    mix(autoGenerateMips ? 1 : 0);
    mix(static_cast<size_t>(filterMode));
    mix(static_cast<size_t>(wrapMode));
    mix(static_cast<size_t>(anisoLevel));
    return h;
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor, std::string name)
    : Texture(std::move(name)), descriptor_(Checked(descriptor)) {
    set_filterMode(descriptor_.filterMode);
    set_wrapMode(descriptor_.wrapMode);
    set_anisoLevel(descriptor_.anisoLevel);
}

RenderTexture::RenderTexture(int width, int height, int depthBufferBits, RenderTextureFormat format)
    : RenderTexture(RenderTextureDescriptor(width, height, format, depthBufferBits)) {}

RenderTexture::~RenderTexture() {
    // Without this the active pointer would dangle, since it does not keep the texture alive.
    if (g_active == this) g_active = nullptr;
}

RenderTextureDescriptor RenderTexture::descriptor() const {
    // descriptor_ keeps the sampling the texture was made with; the current values come from
    // Texture.
    RenderTextureDescriptor d = descriptor_;
    d.filterMode = filterMode();
    d.wrapMode = wrapMode();
    d.anisoLevel = anisoLevel();
    return d;
}

bool RenderTexture::Create() { return GraphicsDevice::Current().CreateRenderTexture(*this); }

void RenderTexture::Release() { gpu().Release(); }

void RenderTexture::GenerateMips() {
    if (descriptor_.useMipMap) GraphicsDevice::Current().GenerateMips(*this);
}

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::set_active(RenderTexture* target) { g_active = target; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    // Checked before the lookup because the pool files textures under their checked descriptor: an
    // unchecked request for 32 bits would never match the waiting 24-bit texture.
    return RenderTexturePool::Instance().Get(Checked(descriptor));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBufferBits,
                                                           RenderTextureFormat format) {
    return GetTemporary(RenderTextureDescriptor(width, height, format, depthBufferBits));
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    // A second release of the same temporary also ends here, as the first one cleared its mark.
    if (!RenderTexturePool::Instance().Release(texture))
        Log::Warning("[RenderTexture] " + texture->name() + " is not a temporary in use; left alone");
}

}  // namespace engine
