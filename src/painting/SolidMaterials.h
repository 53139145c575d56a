#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace plyfold {

// The solid paper materials of a world model, in the order the paint files number them.
class SolidMaterials {
public:
    // The shader's name is PlyfoldShaderNames::Solid exactly.
    static bool IsSolid(const engine::Material& material);

    // The renderers of `target` and its active children in engine order and, within each, its
    // own material instances in slot order, keeping the solid paper ones. Asking for the
    // instances gives every world model private copies, so two copies of a template never share
    // paint.
    static std::vector<std::shared_ptr<engine::Material>> Collect(engine::GameObject* target);
};

}  // namespace plyfold
