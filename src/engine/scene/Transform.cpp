/*
 * Converts local position, rotation and scale to world values and back, and moves objects within
 * the hierarchy. World setters convert through the parent and end in the local setters, which mark
 * cached matrices stale and raise the shared change count. Matrix getters refresh those caches on
 * demand, parents first, while rotation() and lossyScale() walk the parents afresh. Reparenting
 * keeps parent_, the parent's children_, the owning unique_ptr and the subtree's scene_ in step.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Maps a finite angle into [0, 360): -30 becomes 330 and 725 becomes 5.
float WrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360 in float.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

}  // namespace

// The rightmost factor acts on a vector first. EulerFromQuaternion is derived from this exact
// product, so the two must change together.
glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Finds x within -90..90 before wrapping, so the angles are equivalent but may differ from those
// put in: (120, 0, 0) comes back as (60, 180, 180).
glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R = Ry * Rx * Rz, so R(1,2) = -sin(x).
    float sx = -m[2][1];
    // Rounding can push this slightly past 1, where asin returns NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Both atan2 calls rely on a shared factor cos(x), which vanishes near 90 and -90 degrees; the
    // limit excludes roughly the last 0.8 degrees.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 only y - z is determined, so (90, 50, 20) comes back as (90, 30, 0).
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

// Takes the first child that matches each name and does not backtrack: with two children named a,
// the path a/b fails if only the second holds b. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

size_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        siblings = &parent_->children_;
    } else if (owner_->scene()) {
        for (auto* go : owner_->scene()->GetRootGameObjects()) roots.push_back(&go->transform());
        siblings = &roots;
    }
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<size_t>(it - siblings->begin());
}

// The index counts places after this object is taken out: in A, B, C, D, moving A to 2 gives B, C,
// A, D. Larger values are clamped to the end, which SetAsLastSibling uses.
void Transform::SetSiblingIndex(size_t index) {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::find(v.begin(), v.end(), this));
        index = std::min(index, v.size());
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), this);
        return;
    }
    if (Scene* scene = owner_->scene()) {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == owner_; });
        if (it == roots.end()) return;
        // Moved out first, because erasing a filled unique_ptr would delete the game object.
        auto owned = std::move(*it);
        roots.erase(it);
        index = std::min(index, roots.size());
        roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

// The walk starts at this object, so it counts as its own child; SetParent needs that to refuse
// itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[Transform] Cannot make an object a child of its own descendant: " + owner_->name());
        return;
    }
    // Read before parent_ changes, as these getters would then use the new parent.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        auto& store = parent_->owner_->ownedChildren_;
        auto it = std::find_if(store.begin(), store.end(), [&](auto& p) { return p.get() == owner_; });
        owned = std::move(*it);
        store.erase(it);
    } else if (Scene* scene = owner_->scene_) {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == owner_; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
        }
    }
    // A parentless object that is not among its scene's roots cannot be moved and stays as it is.
    if (!owned) return;
    // Without worldPositionStays no setter runs below, so the move is counted here.
    ++changeCount_;

    Scene* targetScene = newParent ? newParent->owner_->scene_ : owner_->scene_;
    parent_ = newParent;
    MarkWorldStale();
    if (newParent) {
        newParent->children_.push_back(this);
        newParent->owner_->ownedChildren_.push_back(std::move(owned));
    } else if (targetScene) {
        targetScene->roots_.push_back(std::move(owned));
    }
    // The whole subtree moves to the parent's scene.
    std::vector<GameObject*> stack{owner_};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->scene_ = targetScene;
        for (Transform* c : go->transform_.children_) stack.push_back(c->owner_);
    }

    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // The local scale is the world scale divided by the parent's on each axis: 6 under a
        // parent of 2 becomes 3. Where the parent's scale is 0, it becomes 0.
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        set_localScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    // Comes last, so that whatever RefreshActive sets off finds the final parent, scene and pose.
    bool parentActive = parent_ ? parent_->owner_->activeInHierarchy() : World::Current().IsSceneLive(owner_->scene_);
    owner_->RefreshActive(parentActive);
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) { set_localRotation(QuaternionFromEuler(degrees)); }

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    inverseStale_ = true;
    for (Transform* c : children_) c->MarkWorldStale();
}

// The recursion refreshes parents first, so no fresh matrix lies below a stale one, which the
// early exit in MarkWorldStale depends on. The returned reference is the cache itself and changes
// with later refreshes.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldStale_) {
        world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
        worldStale_ = false;
        inverseStale_ = true;
    }
    return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    const glm::mat4& world = localToWorldMatrix();
    if (inverseStale_) {
        worldInverse_ = glm::inverse(world);
        inverseStale_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

// Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as (2, 0, 0).
void Transform::set_position(const glm::vec3& world) {
    set_localPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world);
}

// Each parent's rotation goes on the left, so the outermost acts last.
glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::set_rotation(const glm::quat& world) {
    set_localRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(QuaternionFromEuler(degrees)); }

// Multiplies axis by axis and ignores rotations, so it is only approximate for a rotated child of
// an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    set_position(p);
    set_rotation(r);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

// A local delta follows the object's own axes, unscaled: after a 90 degree turn about y, (0, 0, 1)
// moves it along world +x.
void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
    set_position(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
    glm::quat q = QuaternionFromEuler(eulerDegrees);
    // A factor on the left turns about the world's axes, one on the right about the object's own.
    if (inWorldSpace)
        set_rotation(q * rotation());
    else
        set_localRotation(localRotation_ * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector parallel to the view direction leaves the sideways axis undefined, so looking
    // straight up or down with the default up uses +z instead.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    set_rotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
