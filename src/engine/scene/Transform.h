#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World space is y-up; rotations are quaternions, Euler angles in degrees. The world matrix and
// its inverse are cached: every change of local values or of the parent marks the subtree stale,
// and the next request recomputes only the stale part of the chain (rendering reads thousands
// of world matrices per frame).
class Transform {
public:
    GameObject* gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root();
    // Moves this object under `parent` (nullptr: to the root of its scene), appended as the last
    // child. With `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a "/"-separated path of names; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Local values.
    const glm::vec3& localPosition() const { return localPosition_; }
    void set_localPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkWorldStale();
        ++changeCount_;
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void set_localRotation(const glm::quat& q) {
        localRotation_ = q;
        MarkWorldStale();
        ++changeCount_;
    }
    const glm::vec3& localScale() const { return localScale_; }
    void set_localScale(const glm::vec3& s) {
        localScale_ = s;
        MarkWorldStale();
        ++changeCount_;
    }
    glm::vec3 localEulerAngles() const;
    void set_localEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    void set_position(const glm::vec3& world);
    glm::quat rotation() const;
    void set_rotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void set_eulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::mat4 localMatrix() const;
    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    void Translate(const glm::vec3& delta, bool inWorldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Counts every change of any transform's local values or parent, so that a copy of world
    // poses (the collision world's) can tell cheaply whether anything moved since it was made.
    static uint64_t changeCount() { return changeCount_; }

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject* owner) : owner_(owner) {}
    // Marks this subtree's cached world matrices stale. A stale transform's descendants are all
    // stale (refreshing a child refreshes its parents first), so the walk stops at one.
    void MarkWorldStale();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    static inline uint64_t changeCount_ = 0;
};

// Euler angles in degrees applied in the engine's order: z, then x, then y.
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& q);

}  // namespace engine
