/*
 * Configures, copies and draws fill commands, which colour a texture or a region of it.
 * SetMaterial stores the settings on the shared instance, SpawnCopy takes a pooled snapshot of
 * them, and Apply writes that snapshot into the one material that all fills share. Since the
 * material is shared, Apply has to run before each draw.
 */
#include "painting/daubwork/DaubCommandFill.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "painting/daubwork/DaubHelper.h"

#include <vector>

namespace plyfold {
namespace {

// Separate from the pools of other kinds, so each object in it is a DaubCommandFill and the static
// casts below hold.
std::vector<std::unique_ptr<DaubCommand>>& Pool() {
    static std::vector<std::unique_ptr<DaubCommand>> pool;
    return pool;
}

engine::Material* FillMaterial() {
    // Built on the first call only. If the shader is not found, the error shader takes its place
    // and stays for the rest of the run.
    static std::shared_ptr<engine::Material> material = [] {
        auto shader = engine::Shader::Find("Daub/Fill");
        return std::make_shared<engine::Material>(shader ? shader : engine::Shader::ErrorShader(), "DaubFill");
    }();
    return material.get();
}

}  // namespace

DaubCommandFill& DaubCommandFill::Instance() {
    static DaubCommandFill instance;
    return instance;
}

engine::Material* DaubCommandFill::SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                                               const engine::Color& color, float opacity, float minimum,
                                               const glm::vec2& hitUVPosition, std::shared_ptr<engine::Texture> map,
                                               std::shared_ptr<engine::Texture> backMap, bool frontFace) {
    // Every setting is assigned on each call, so no map or hit position from an earlier fill
    // remains on the shared instance.
    Blend = blendMode;
    Texture = std::move(texture);
    Color = color;
    Opacity = opacity;
    Minimum = minimum;
    HitUVPosition = hitUVPosition;
    Map = std::move(map);
    BackMap = std::move(backMap);
    FrontFace = frontFace;
    Material = FillMaterial();
    Pass = 0;
    return Material;
}

engine::Material* DaubCommandFill::SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                                               const engine::Color& color, float opacity, float minimum) {
    // Fills without regions: both maps are null, and so the hit position of zero and the front
    // face are mere placeholders.
    return SetMaterial(blendMode, std::move(texture), color, opacity, minimum, glm::vec2(0.0f), nullptr, nullptr, true);
}

void DaubCommandFill::Apply(engine::Material& material) {
    DaubCommand::Apply(material);
    Blend.Apply(material);
    material.SetTexture("_Texture", DaubHelper::OrWhite(Texture));
    material.SetColor("_Color", Color);
    material.SetFloat("_Opacity", Opacity);
    // The single minimum is spread over all four components, so 0.1 becomes (0.1, 0.1, 0.1, 0.1).
    material.SetVector("_Minimum", glm::vec4(Minimum));
    // Unlike the paint texture, the maps get no white replacement; the two flags below tell the
    // shader whether each is present.
    material.SetTexture("_MapTex", Map);
    material.SetTexture("_BackMapTex", BackMap);
    // Without a map the whole texture is one region.
    material.SetFloat("_HasMap", Map ? 1.0f : 0.0f);
    material.SetFloat("_HasBackMap", BackMap ? 1.0f : 0.0f);
    material.SetVector("_HitUVPosition", glm::vec4(HitUVPosition, 0.0f, 0.0f));
    material.SetFloat("_HitFrontFace", FrontFace ? 1.0f : 0.0f);
}

std::unique_ptr<DaubCommand> DaubCommandFill::SpawnCopy() const {
    auto& pool = Pool();
    std::unique_ptr<DaubCommand> copy;
    if (pool.empty()) {
        copy.reset(new DaubCommandFill());
    } else {
        // The last object returned is reused first, and the assignment below replaces all of its
        // old state.
        copy = std::move(pool.back());
        pool.pop_back();
    }
    *static_cast<DaubCommandFill*>(copy.get()) = *this;
    return copy;
}

void DaubCommandFill::ReturnToPool(std::unique_ptr<DaubCommand> self) {
    auto* f = static_cast<DaubCommandFill*>(self.get());
    // Drops the texture references before the object goes idle; the plain values may stay, as
    // SpawnCopy overwrites them.
    f->Texture.reset();
    f->Map.reset();
    f->BackMap.reset();
    f->Blend.Texture.reset();
    Pool().push_back(std::move(self));
}

}  // namespace plyfold
