#include "engine/ui/UIParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiMesh.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A number that stays with a particle for its whole life (its random lifetime and size) and
// differs between particles: it picks the palette colour and the flutter's phase.
uint32_t ParticleKey(const Particle& p) {
    uint32_t h = std::bit_cast<uint32_t>(p.lifetime) * 2654435761u;
    h ^= std::bit_cast<uint32_t>(p.startSize) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h ^ (h >> 15);
}

}  // namespace

UIParticleSystem::UIParticleSystem() { set_raycastTarget(false); }

ParticleSystem* UIParticleSystem::system() const { return GetComponent<ParticleSystem>(); }

void UIParticleSystem::Start() { ApplyGravity(); }

void UIParticleSystem::ApplyGravity() {
    ParticleSystem* s = system();
    if (!s) return;
    // World units per local unit: the canvas's scale and the pages' above the object.
    const float worldPerLocal = std::abs(transform().lossyScale().y);
    s->main().gravityModifier = gravityModifier * worldPerLocal;
}

void UIParticleSystem::LateUpdate() {
    ApplyGravity();  // the screen (and with it the canvas's scale) may have changed
    ParticleSystem* s = system();
    const bool live = s && s->particleCount() > 0;
    // Once more after the last particle went, so that it is not left standing.
    if (live || drewParticles_) SetVerticesDirty();
    drewParticles_ = live;
}

void UIParticleSystem::OnPopulateMesh(UiMesh& mesh) {
    ParticleSystem* s = system();
    if (!s || s->particleCount() == 0) return;
    const auto& settings = s->settings();
    if (settings.main.simulationSpace != ParticleSimulationSpace::Local && !warnedSpace_) {
        warnedSpace_ = true;
        Log::Warning("[UIParticleSystem] " + (gameObject() ? gameObject()->name() : std::string()) +
                     " simulates in world space; it is drawn as if in its own space");
    }
    const bool sizeCurve = settings.sizeOverLifetime.enabled;
    const bool colorCurve = settings.colorOverLifetime.enabled;
    const Color tint = color();
    for (const Particle& p : s->particles()) {
        const float t = p.normalizedAge();
        const float size = p.startSize * (sizeCurve ? settings.sizeOverLifetime.size.Evaluate(t) : 1.0f) * unitScale;
        if (size <= 0.0f) continue;
        const uint32_t key = ParticleKey(p);
        Color c{tint.r * p.startColor.r, tint.g * p.startColor.g, tint.b * p.startColor.b, tint.a * p.startColor.a};
        if (!palette.empty()) {
            const Color& k = palette[key % palette.size()];
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
        if (colorCurve) {
            const Color k = settings.colorOverLifetime.color.Evaluate(t);
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
        float halfWidth = size * 0.5f * aspect;
        if (flutterRate > 0.0f) {
            const float phase = static_cast<float>(key & 0xffffu) / 65536.0f;
            // Edge on, a slip still shows a sliver.
            halfWidth *= 0.15f + 0.85f * std::abs(std::cos(6.2831853f * (flutterRate * p.age + phase)));
        }
        const glm::vec2 centre(p.position.x * unitScale, p.position.y * unitScale);
        const glm::vec2 half(halfWidth, size * 0.5f);
        mesh.AddQuad(centre - half, centre + half, {0, 0}, {1, 1}, UiMesh::PackColor(c));
    }
}

}  // namespace engine
