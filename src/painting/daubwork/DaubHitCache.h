#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class IDaubHitCoord;
class IDaubHitLine;
class IDaubHitPoint;
class IDaubHitQuad;
class IDaubHitTriangle;

// The hit receivers of one tool object (the object and its children), found on first use; each
// hit goes to all of them with a fresh seed.
class DaubHitCache {
public:
    void InvokePoint(engine::GameObject* object, bool preview, int priority, float pressure,
                     const glm::vec3& position, const glm::quat& rotation, const DaubHit& hit);
    void InvokeLine(engine::GameObject* object, bool preview, int priority, float pressure,
                    const glm::vec3& position, const glm::vec3& endPosition, const glm::quat& rotation,
                    const DaubHit& hit);
    void InvokeTriangle(engine::GameObject* object, bool preview, int priority, float pressure, const glm::vec3& a,
                        const glm::vec3& b, const glm::vec3& c, const glm::quat& rotation, const DaubHit& hit);
    void InvokeQuad(engine::GameObject* object, bool preview, int priority, float pressure,
                    const glm::vec3& position, const glm::vec3& endPosition, const glm::vec3& position2,
                    const glm::vec3& endPosition2, const glm::quat& rotation, const DaubHit& hit);
    void InvokeCoord(engine::GameObject* object, bool preview, int priority, float pressure, const DaubHit& hit,
                     const glm::quat& rotation);

    // Collect again on next use (after receivers were added or removed).
    void Clear() { cached_ = false; }
    bool cached() const { return cached_; }
    int receiverCount() const {
        return static_cast<int>(points_.size() + lines_.size() + triangles_.size() + quads_.size() + coords_.size());
    }

private:
    void Cache(engine::GameObject* object);
    static int NewSeed();

    bool cached_ = false;
    std::vector<IDaubHitPoint*> points_;
    std::vector<IDaubHitLine*> lines_;
    std::vector<IDaubHitTriangle*> triangles_;
    std::vector<IDaubHitQuad*> quads_;
    std::vector<IDaubHitCoord*> coords_;
};

}  // namespace plyfold
