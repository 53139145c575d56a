#include "foundation/SceneObjectUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/TransformExtensions.h"

namespace plyfold {

engine::GameObject* SceneObjectUtil::FindAtSpecificScene(const engine::Scene* scene, std::string_view goName) {
    if (!scene) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* hit = TransformExtensions::FindRecursively(&root->transform(), goName)) return hit->gameObject();
    return nullptr;
}

}  // namespace plyfold
