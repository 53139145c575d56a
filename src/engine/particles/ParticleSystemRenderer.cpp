/*
 * Draws the particles of the ParticleSystem on the same object as squares that face the camera.
 * CollectDraws runs for a view, reads the live particles, applies the size and colour curves by
 * age and builds four vertices and six indices for each one in world space. The simulation is only
 * read here, so several views can draw the same step.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

uint32_t Pack(float r, float g, float b, float a) {
    // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. Red takes the lowest byte: opaque
    // red packs to 0xFF0000FF.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() {
    set_shadowCastingMode(ShadowCastingMode::Off);
    set_receiveShadows(false);
}

void ParticleSystemRenderer::OnCreated() {
    Renderer::OnCreated();
    // A material that is already set is kept; the default only fills the gap.
    if (sharedMaterial()) return;
    auto material = Resources::Load<Material>(kDefaultMaterial);
    if (!material) Log::Error(std::string("[Particles] The default particle material ") + kDefaultMaterial + " is missing");
    set_sharedMaterial(std::move(material));
}

ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* s = system();
    return s ? s->worldBounds() : Bounds::Empty();
}

Bounds ParticleSystemRenderer::localBounds() const {
    Bounds b = bounds();
    // An empty box is handed back as it is, since it has no corners to transform.
    return b.IsEmpty() ? b : b.Transformed(transform().worldToLocalMatrix());
}

void ParticleSystemRenderer::CollectDraws(DrawList& list) {
    const CameraView& view = list.view();
    if (view.overlay) return;
    if (view.shadowPass && shadowCastingMode() == ShadowCastingMode::Off) return;
    ParticleSystem* s = system();
    const Material* material = sharedMaterial().get();
    if (!s || !material || s->particleCount() == 0) return;

    const auto& settings = s->settings();
    const bool sizeCurve = settings.sizeOverLifetime.enabled;
    const bool colorCurve = settings.colorOverLifetime.enabled;
    const glm::mat4 toWorld = s->simulationToWorld();
    // The camera's right and up axes in the world: the first two rows of the view rotation.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);

    auto particles = s->particles();
    // The buffers are members, so their memory is used again from one call to the next.
    vertices_.resize(particles.size() * 4);
    indices_.resize(particles.size() * 6);
    DynamicVertex* v = vertices_.data();
    uint32_t* idx = indices_.data();
    uint32_t base = 0;
    for (const Particle& p : particles) {
        float t = p.normalizedAge();
        float size = p.startSize * (sizeCurve ? settings.sizeOverLifetime.size.Evaluate(t) : 1.0f);
        Color c = p.startColor;
        if (colorCurve) {
            Color k = settings.colorOverLifetime.color.Evaluate(t);
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
        uint32_t color = Pack(c.r, c.g, c.b, c.a);
        glm::vec3 center(toWorld * glm::vec4(p.position, 1.0f));
        // Half the size to each side, measured in the world: the object's scale moves the centres
        // but does not enlarge the squares.
        glm::vec3 r = right * (size * 0.5f);
        glm::vec3 u = up * (size * 0.5f);
        v[0] = {center - r - u, color, {0.0f, 0.0f}};
        v[1] = {center - r + u, color, {0.0f, 1.0f}};
        v[2] = {center + r + u, color, {1.0f, 1.0f}};
        v[3] = {center + r - u, color, {1.0f, 0.0f}};
        v += 4;
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle uses
        // vertices 4 to 7.
        idx[0] = base;
        idx[1] = base + 1;
        idx[2] = base + 2;
        idx[3] = base;
        idx[4] = base + 2;
        idx[5] = base + 3;
        idx += 6;
        base += 4;
    }
    // The vertices are already in the world, hence the identity matrix.
    list.AddVertices(vertices_, indices_, material, glm::mat4(1.0f));
}

}  // namespace engine
