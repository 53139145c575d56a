#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace plyfold {

class SceneObjectUtil {
public:
    // The first object named goName in the scene's root subtrees, in root order (roots included).
    static engine::GameObject* FindAtSpecificScene(const engine::Scene* scene, std::string_view goName);
};

}  // namespace plyfold
