#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
struct RaycastHit;
}  // namespace engine

namespace plyfold {

// What every hit carries besides its position: the object struck, the UVs of both channels at the
// point and whether the struck face was a front face.
struct DaubHit {
    engine::Transform* Root = nullptr;
    glm::vec2 First{0.0f};
    glm::vec2 Second{0.0f};
    bool HitFrontFace = false;

    DaubHit() = default;
    // From a ray cast without a face test: the face counts as a front face.
    explicit DaubHit(const engine::RaycastHit& hit);
    DaubHit(const engine::RaycastHit& hit, bool hitFrontFace);
};

}  // namespace plyfold
