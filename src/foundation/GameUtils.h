#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace engine {
class GameObject;
class Mesh;
class Renderer;
}  // namespace engine

namespace plyfold {

// Where things stand in the world: the walkable point nearest a point, the ground below a point, and the renderer (and mesh) that
// shows a model, which painting, the scratch tickets and cleaning paint on.
class GameUtils {
public:
    // The point of the walkable navigation graphs nearest to `position` (the nearest polygon,
    // then its point nearest in x and z, on its surface); `position` itself when no graph is
    // loaded or none has a polygon. `success` tells which.
    static glm::vec3 GetClampedPosition(const glm::vec3& position);
    static glm::vec3 GetClampedPosition(const glm::vec3& position, bool& success);

    // The ground point below `pos`: a ray from 100 units above it (in world y, whatever `up`
    // is) along -up, at most 1000 long, against the layer "Ground" only. The hit point with
    // every component rounded to 2 decimals; `pos` itself when nothing is hit.
    static glm::vec3 GetGroundedPosition(const glm::vec3& pos, const glm::vec3& up);

    // The first mesh renderer on `go` or its active descendants (depth first, in child order),
    // else the first skinned mesh renderer found the same way; nullptr for none or no object.
    static engine::Renderer* GetModelRenderer(const engine::GameObject* go);
    // The same, with the renderer's shared mesh: the mesh filter's beside a mesh renderer (none
    // when it has no filter), or the skinned renderer's own.
    static engine::Renderer* GetModelRenderer(const engine::GameObject* go, std::shared_ptr<engine::Mesh>& mesh);
};

}  // namespace plyfold
