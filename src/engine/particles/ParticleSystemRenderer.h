#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/RenderAssetJson.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as quads facing the camera of
// the pass: one draw per system with four vertices per particle, in the material of its first
// slot ("Materials/Particle" when content gives none). Particles neither cast nor receive
// shadows unless set to.
class ParticleSystemRenderer final : public Renderer {
public:
    static constexpr const char* kDefaultMaterial = "Materials/Particle";

    ParticleSystemRenderer();

    ParticleSystem* system() const;
    Bounds bounds() const override;
    Bounds localBounds() const override;
    void CollectDraws(DrawList& list) override;

    template <class V>
    void Fields(V& v) {
        RendererFields(v);
    }

protected:
    void OnCreated() override;

private:
    // Kept between frames so that drawing allocates only when a system grows.
    std::vector<DynamicVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
