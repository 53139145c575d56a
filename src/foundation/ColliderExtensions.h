#pragma once

#include "engine/render/Bounds.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Collider;
class GameObject;
class Renderer;
}  // namespace engine

namespace plyfold {

// Centre, height and radius of sphere, capsule and box colliders through one interface, and
// fitting a collider to a model's renderers. A missing collider, or a kind without the value
// (a mesh collider), reads 0 or the zero vector and ignores writes. Radii read the world scale;
// centres and heights stay local.
class ColliderExtensions {
public:
    static glm::vec3 GetCenter(const engine::Collider* collider);
    // Sphere: its radius; capsule: its height; box: size.y.
    static float GetHeight(const engine::Collider* collider);
    // Sphere and capsule: radius x world scale x. Box: half the larger of size.x and size.z
    // (size.z on a tie), times the world scale of that axis.
    static float GetRadius(const engine::Collider* collider);
    // As GetRadius with the smaller of the two box sides (size.x on a tie).
    static float GetShortestRadius(const engine::Collider* collider);
    static void SetCenter(engine::Collider* collider, const glm::vec3& center);
    // Sphere and capsule: the (unscaled) radius. Box: size becomes (2 radius, size.y, 2 radius).
    static void SetRadius(engine::Collider* collider, float radius);

    // Sizes `collider` to the renderers of `model` and its active descendants: their boxes
    // (GetBoundsFromRenderer) enclosed in one that starts empty at the world origin, logged as
    // "Total bounds:" and the box, its size multiplied by `scale`, then applied by kind (a box
    // takes the centre and size as they are; a sphere the centre less the model's position and
    // half the x size as radius; a capsule that offset turned by the collider's rotation, half
    // the x size and the y size; a mesh collider the first mesh filter's mesh). A missing model
    // throws engine::ArgumentException; a missing collider is left alone.
    static void FitToRenderer(engine::Collider* collider, engine::GameObject* model, const glm::vec3& scale);
    // A renderer's world bounds. A skinned renderer is baked in its current pose instead: its
    // local bounds become the baked mesh's, its object gets a convex mesh collider of the baked
    // mesh, the bounds are logged, and the baked bounds (local to the renderer) are returned.
    static engine::Bounds GetBoundsFromRenderer(engine::Renderer* renderer);

    // "Center: (x, y, z), Extents: (x, y, z)" with two decimals.
    static std::string BoundsText(const engine::Bounds& bounds);
};

}  // namespace plyfold
