/*
 * Mimics the object bookkeeping of a real device without drawing. Touch gives a resource a pool
 * entry on first use, and CountLive later sums those entries by kind. DoDraw touches what a draw
 * needs, caches on the material's entry what the shader reads of it, then reports the draw to the
 * recorder with the target last set. Readbacks wait in a queue until PollReadbacks answers them
 * with zeros.
 */
#include "engine/render/NullGraphicsDevice.h"

#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderVariantKey.h"
#include "engine/render/Texture.h"

namespace engine {

void NullGraphicsDevice::Touch(GpuResource& slot, Kind kind) {
    // An existing entry keeps its kind and cached data, so repeated draws don't count twice.
    if (pool_.Get(slot)) return;
    pool_.Attach(slot).kind = kind;
}

void NullGraphicsDevice::TouchTexture(const Texture* texture) {
    if (!texture) return;
    // RenderTexture is a kind of Texture, so the dynamic type decides which counter it falls
    // under.
    Touch(texture->gpu(), dynamic_cast<const RenderTexture*>(texture) ? Kind::RenderTarget : Kind::Texture);
}

void NullGraphicsDevice::SetRenderTarget(RenderTexture* target, const RectInt&) {
    target_ = target;
    if (target) TouchTexture(target);
}

bool NullGraphicsDevice::CreateRenderTexture(RenderTexture& texture) {
    TouchTexture(&texture);
    return true;
}

bool NullGraphicsDevice::DoDraw(const DrawCommand& command) {
    const Material& material = *command.material;
    const Shader* shader = material.shader().get();
    // False means the draw was not issued; nothing has been touched or recorded at this point.
    if (!shader || command.pass < 0 || command.pass >= shader->passCount()) return false;
    if (command.mesh) {
        // An empty mesh is refused only while it has no copy. One that released its CPU data after
        // an earlier draw also has no vertices, but still draws from its copy.
        if (!pool_.Get(command.mesh->gpu()) && command.mesh->vertexCount() == 0) return false;
        Touch(command.mesh->gpu(), Kind::Mesh);
    }
    Touch(material.gpu(), Kind::Material);
    Touch(shader->gpu(), Kind::Shader);
    // Not null, since the material was touched just above.
    Payload& bound = *pool_.Get(material.gpu());
    // The lookups by property name are repeated only when the material version, the shader, its
    // version or its keyword count differs from the last draw.
    if (bound.boundVersion != material.version() || bound.boundShader != shader ||
        bound.boundShaderVersion != shader->version() || bound.boundShaderKeywords != shader->keywords().size()) {
        bound.boundVersion = material.version();
        bound.boundShader = shader;
        bound.boundShaderVersion = shader->version();
        bound.boundShaderKeywords = shader->keywords().size();
        bound.keywordMask = shader->KeywordMask(material);
        bound.textures.clear();
        for (const auto& p : shader->properties()) {
            if (p.type != ShaderPropertyType::Texture) continue;
            if (const auto texture = material.GetTexture(p.name))
                bound.textures.push_back(
                    {texture.get(), dynamic_cast<const RenderTexture*>(texture.get()) ? Kind::RenderTarget : Kind::Texture});
        }
    }
    // The set holds each variant once, so drawing again with the same key adds no program.
    pool_.Get(shader->gpu())->variants.insert(ShaderVariantKey::Of(bound.keywordMask, command));
    // A texture that handed its copy back since is made again, as on first use.
    for (const BoundTexture& t : bound.textures) Touch(t.texture->gpu(), t.kind);
    if (recorder_) recorder_(command, target_);
    return true;
}

void NullGraphicsDevice::Free(uint32_t index, uint32_t generation) {
    // The payload owns no device object, so there is nothing to release beyond the pool entry.
    pool_.Free(index, generation, [](Payload&) {});
}

LiveGpuObjects NullGraphicsDevice::CountLive() {
    LiveGpuObjects live;
    pool_.ForEachLive([&](const Payload& p) {
        switch (p.kind) {
            case Kind::Mesh: ++live.meshes; break;
            case Kind::Texture: ++live.textures; break;
            case Kind::RenderTarget: ++live.renderTargets; break;
            case Kind::Material: ++live.materials; break;
            // Shaders count by variant: one drawn with three different keys adds three programs.
            case Kind::Shader: live.programs += static_cast<int>(p.variants.size()); break;
        }
    });
    return live;
}

std::vector<uint8_t> NullGraphicsDevice::ReadPixels(RenderTexture*, const RectInt& rect) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    // Four bytes per pixel, so a 2 by 3 rectangle gives 24 zeros.
    return std::vector<uint8_t>(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height) * 4, 0);
}

void NullGraphicsDevice::StartReadback(const std::shared_ptr<AsyncReadbackRequest>& request) {
    pending_.push_back(request);
}

void NullGraphicsDevice::PollReadbacks(bool) {
    // Swapped, not moved out: a moved-from deque is rebuilt with fresh storage, which made every
    // frame allocate even with nothing pending. Completions may queue new requests.
    if (pending_.empty()) return;
    polling_.clear();
    polling_.swap(pending_);
    // A request queued by a completion lands in pending_, not in the deque being walked, and is
    // answered at the next poll.
    for (auto& r : polling_) {
        const RectInt& rect = r->rect();
        r->Complete(std::vector<uint8_t>(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height) * 4, 0));
    }
}

}  // namespace engine
