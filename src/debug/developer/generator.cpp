/*
 * Fills a grid of shapes once and then moves it. Start writes the rest positions and the objects
 * into two parallel arrays, both indexed row by row as i * m_w + j, and Update reads them with the
 * same index. A change to the index formula has to be made in both methods.
 */
#include "debug/developer/generator.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "foundation/RandomUtil.h"
#include "ui/ColorWheel.h"

#include <cmath>
#include <string>

namespace plyfold::devtools {

std::shared_ptr<engine::Mesh> generator::ShapeMesh(int kind) {
    static constexpr std::string_view names[] = {"Builtin/Sphere", "Builtin/Capsule", "Builtin/Cylinder",
                                                 "Builtin/Cube"};
    // An out-of-range kind becomes 3, the cube, which also keeps the array access in bounds.
    if (kind < 0 || kind > 3) kind = 3;
    if (auto mesh = engine::Primitives::Named(names[kind])) return mesh;
    return engine::Primitives::Named("Builtin/Cube");
}

void generator::Start() {
    m_pos.clear();
    m_objs.clear();
    // An empty grid leaves both arrays empty, and Update then has nothing to move.
    if (m_w <= 0 || m_h <= 0) return;
    const int count = m_w * m_h;
    m_pos.resize(static_cast<size_t>(count));
    m_objs.resize(static_cast<size_t>(count));
    for (int i = 0; i < m_h; ++i) {
        for (int j = 0; j < m_w; ++j) {
            const int d = i * m_w + j;
            // Both draws happen for every shape, whatever the material setting, so a seed gives
            // the same grid either way.
            const int materialIndex = m_material.empty() ? -1 : RandomUtil::GetRandomInt(0, static_cast<int>(m_material.size()));
            const int kind = RandomUtil::GetRandomInt(0, 4);
            auto* shape = engine::GameObject::Create("Shape " + std::to_string(d));
            shape->transform().SetParent(&gameObject()->transform(), false);
            shape->AddComponent<engine::MeshFilter>()->set_sharedMesh(ShapeMesh(kind));
            // With m_w = 4 the columns stand at x = -2, -1, 0 and 1; rows follow the same rule
            // along z.
            m_pos[static_cast<size_t>(d)] = glm::vec3(static_cast<float>(j) - static_cast<float>(m_w) * 0.5f, 0.0f,
                                                      static_cast<float>(i) - static_cast<float>(m_h) * 0.5f);
            shape->transform().set_localPosition(m_pos[static_cast<size_t>(d)]);
            auto* renderer = shape->AddComponent<engine::MeshRenderer>();
            renderer->set_shadowCastingMode(m_castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
            renderer->set_receiveShadows(m_receiveShadows);
            if (materialIndex >= 0) {
                if (m_sameMaterial) {
                    renderer->set_sharedMaterial(m_material.front());
                } else if (const auto& source = m_material[static_cast<size_t>(materialIndex)]) {
                    // The colour is set on a copy, so the source material and the other shapes
                    // made from it keep theirs.
                    auto copy = std::make_shared<engine::Material>(*source);
                    // The hue runs through the colour circle ten times over the grid: shape 25 of
                    // 100 gives 2.5, which wraps to 0.5.
                    const float hue = std::fmod(10.0f * static_cast<float>(d) / static_cast<float>(count), 1.0f);
                    const engine::Color color = ColorWheel::HsvToColor({hue, 0.7f, 1.0f});
                    copy->SetColor("_Color", color);
                    copy->SetColor("_BaseColor", color);
                    renderer->set_sharedMaterial(copy);
                }
            }
            m_objs[static_cast<size_t>(d)] = shape;
        }
    }
}

void generator::Update() {
    m_clock += static_cast<float>(engine::Time::fixedDeltaTime());
    for (int i = 0; i < m_h; ++i)
        for (int j = 0; j < m_w; ++j) {
            const size_t d = static_cast<size_t>(i * m_w + j);
            // Skips indices beyond what Start built, should the sizes have changed since, and
            // shapes that no longer exist.
            if (d >= m_objs.size() || !m_objs[d]) continue;
            // Each row is 0.25 radians ahead of the previous one and each column 0.373, so the
            // wave travels diagonally; the shape at row 1, column 1 leads the first by 0.623.
            const float rise = std::sin(2.0f * m_clock + 0.25f * static_cast<float>(i) + 0.373f * static_cast<float>(j));
            // The offset is added to the stored rest position, not to the current one, so no drift
            // builds up.
            m_objs[d]->transform().set_localPosition(m_pos[d] + glm::vec3(0.0f, rise, 0.0f));
        }
}

}  // namespace plyfold::devtools
