/*
 * Reads and writes collider dimensions by testing for the concrete kind with dynamic_cast, which
 * gives null for a null pointer, so a missing collider falls through to the default result without
 * a check of its own. FitToRenderer measures each renderer through GetBoundsFromRenderer, merges
 * the boxes and then writes the result in the way the collider's kind needs. Measuring is not
 * read-only: for a skinned renderer it changes the local bounds and adds a mesh collider to the
 * object on each call.
 */
#include "foundation/ColliderExtensions.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <cstdio>
#include <memory>

namespace plyfold {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::SphereCollider;

namespace {

// Needs a non-null collider; the callers reach it only after a successful cast.
glm::vec3 WorldScale(const engine::Collider* collider) { return collider->transform().lossyScale(); }

}  // namespace

glm::vec3 ColliderExtensions::GetCenter(const engine::Collider* collider) {
    if (auto* s = dynamic_cast<const SphereCollider*>(collider)) return s->center();
    if (auto* c = dynamic_cast<const CapsuleCollider*>(collider)) return c->center();
    if (auto* b = dynamic_cast<const BoxCollider*>(collider)) return b->center();
    // This result cannot be told apart from a collider that really is centred on its origin.
    return glm::vec3(0.0f);
}

float ColliderExtensions::GetHeight(const engine::Collider* collider) {
    if (auto* s = dynamic_cast<const SphereCollider*>(collider)) return s->radius();
    if (auto* c = dynamic_cast<const CapsuleCollider*>(collider)) return c->height();
    if (auto* b = dynamic_cast<const BoxCollider*>(collider)) return b->size().y;
    return 0.0f;
}

float ColliderExtensions::GetRadius(const engine::Collider* collider) {
    if (auto* s = dynamic_cast<const SphereCollider*>(collider)) return s->radius() * WorldScale(s).x;
    if (auto* c = dynamic_cast<const CapsuleCollider*>(collider)) return c->radius() * WorldScale(c).x;
    if (auto* b = dynamic_cast<const BoxCollider*>(collider)) {
        const glm::vec3 size = b->size(), scale = WorldScale(b);
        // The sides are compared in local units and scaled afterwards. Size (2, 1, 4) under world
        // scale (1, 1, 3) picks z and gives 4 * 3 * 0.5 = 6.
        return size.x > size.z ? size.x * scale.x * 0.5f : size.z * scale.z * 0.5f;
    }
    return 0.0f;
}

float ColliderExtensions::GetShortestRadius(const engine::Collider* collider) {
    if (auto* b = dynamic_cast<const BoxCollider*>(collider)) {
        const glm::vec3 size = b->size(), scale = WorldScale(b);
        // Takes the side that GetRadius leaves out: size (2, 1, 4) under scale (1, 1, 3) gives 2 *
        // 1 * 0.5 = 1.
        return size.x > size.z ? size.z * scale.z * 0.5f : size.x * scale.x * 0.5f;
    }
    // The other kinds have a single radius, and a missing collider gets its 0 from there.
    return GetRadius(collider);
}

void ColliderExtensions::SetCenter(engine::Collider* collider, const glm::vec3& center) {
    if (auto* s = dynamic_cast<SphereCollider*>(collider)) s->set_center(center);
    if (auto* c = dynamic_cast<CapsuleCollider*>(collider)) c->set_center(center);
    if (auto* b = dynamic_cast<BoxCollider*>(collider)) b->set_center(center);
}

// Writes local units while GetRadius reads world units, so under a uniform world scale of 2 a
// radius set to 0.5 reads back as 1.
void ColliderExtensions::SetRadius(engine::Collider* collider, float radius) {
    if (auto* s = dynamic_cast<SphereCollider*>(collider)) s->set_radius(radius);
    if (auto* c = dynamic_cast<CapsuleCollider*>(collider)) c->set_radius(radius);
    if (auto* b = dynamic_cast<BoxCollider*>(collider)) b->set_size({2 * radius, b->size().y, 2 * radius});
}

void ColliderExtensions::FitToRenderer(engine::Collider* collider, engine::GameObject* model, const glm::vec3& scale) {
    if (!model) throw engine::ArgumentException("Fitting a collider needs the model to fit it to.");
    // The engine has no text meshes, so no renderer needs leaving out for one.
    engine::Bounds total(glm::vec3(0.0f), glm::vec3(0.0f));
    // The origin stays inside the merged box: a single renderer spanning x from 2 to 4 gives a
    // total from 0 to 4, with centre 2 and size 4.
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>())
        total.Encapsulate(GetBoundsFromRenderer(renderer));
    engine::Log::Info("Total bounds:" + BoundsText(total));
    const glm::vec3 size = total.size() * scale;
    // The vector from the model's position to the centre of the box: a model at x 1 with a box
    // centred at x 3 gives 2.
    const glm::vec3 offset = total.center - model->transform().position();

    // A null collider fails every cast below and is left alone, but the measuring and logging
    // above have already happened.
    if (auto* b = dynamic_cast<BoxCollider*>(collider)) {
        b->set_center(total.center);
        b->set_size(size);
    } else if (auto* s = dynamic_cast<SphereCollider*>(collider)) {
        s->set_center(offset);
        // Only the x size decides the radius; y and z play no part.
        s->set_radius(size.x * 0.5f);
    } else if (auto* c = dynamic_cast<CapsuleCollider*>(collider)) {
        c->set_center(c->transform().rotation() * offset);
        c->set_radius(size.x * 0.5f);
        // The full y size, not half of it as for the radius.
        c->set_height(size.y);
    } else if (auto* m = dynamic_cast<engine::MeshCollider*>(collider)) {
        auto* filter = model->GetComponentInChildren<engine::MeshFilter>();
        // The mesh is used as it is, without `scale`; a model with no mesh filter clears the
        // collider's mesh.
        m->set_sharedMesh(filter ? filter->sharedMesh() : nullptr);
    }
}

engine::Bounds ColliderExtensions::GetBoundsFromRenderer(engine::Renderer* renderer) {
    if (!renderer) throw engine::ArgumentException("No renderer to measure.");
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer);
    // Any other renderer reports its own bounds and is not changed.
    if (!skinned) return renderer->bounds();
    auto baked = std::make_shared<engine::Mesh>(renderer->name() + " baked");
    skinned->BakeMesh(*baked);
    // Has to follow the bake and come before the reads of the baked bounds below, which would
    // otherwise not reflect the current pose.
    baked->RecalculateBounds();
    skinned->set_localBounds(baked->bounds());
    auto* collider = skinned->gameObject()->AddComponent<engine::MeshCollider>();
    collider->set_convex(true);
    collider->set_sharedMesh(baked);
    engine::Log::Info(BoundsText(baked->bounds()));
    return baked->bounds();
}

std::string ColliderExtensions::BoundsText(const engine::Bounds& b) {
    char text[160];
    // snprintf stops at the size of the buffer and ends the text with a null, so very large
    // coordinates shorten the text instead of overrunning it.
    std::snprintf(text, sizeof text, "Center: (%.2f, %.2f, %.2f), Extents: (%.2f, %.2f, %.2f)", b.center.x, b.center.y,
                  b.center.z, b.extents.x, b.extents.y, b.extents.z);
    return text;
}

}  // namespace plyfold
