#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace plyfold::devtools {

// A rendering benchmark: builds an m_w x m_h grid of simple shapes at start (one unit apart,
// centred on the object's origin) and makes them bob in a wave every frame. Each shape gets its
// own coloured copy of a material, or with m_sameMaterial all share the first, so a frame-rate
// reading tells what material batching is worth.
class generator : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> m_material;
    int m_w = 0;
    int m_h = 0;
    bool m_sameMaterial = false;
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    std::vector<glm::vec3> m_pos;
    std::vector<engine::Ref<engine::GameObject>> m_objs;
    // Seconds of fixed steps since start: the wave runs at the same pace at any frame rate.
    float m_clock = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("m_material", m_material);
        v.Field("m_w", m_w);
        v.Field("m_h", m_h);
        v.Field("m_sameMaterial", m_sameMaterial);
        v.Field("m_castShadows", m_castShadows);
        v.Field("m_receiveShadows", m_receiveShadows);
    }

    // The mesh of a shape kind (sphere, capsule, cylinder, cube). Kinds the engine has no built-in
    // mesh for are drawn as cubes so that the grid keeps its count of shapes.
    static std::shared_ptr<engine::Mesh> ShapeMesh(int kind);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace plyfold::devtools
