#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class DaubHitCache;

// Spaces the points of a stroke: per stroke owner it remembers the last point and fills a jump
// with points (or lines) every `hitSpacing`, at most `hitLimit` per submission.
class DaubPointConnector {
public:
    struct Link {
        const void* Owner = nullptr;
        glm::vec3 Position{0.0f};
        float Age = 0.0f;
        bool Preview = false;
        glm::vec3 LastPosition{0.0f};
        float LastPressure = 0.0f;
        int LastPriority = 0;
        glm::quat LastRotation{1, 0, 0, 0};
        DaubHit hit;
    };

    float hitSpacing = 0.0f;
    int hitLimit = 30;
    bool connectHits = false;
    DaubHitCache* hitCache = nullptr;

    void SubmitPoint(engine::GameObject* object, bool preview, int priority, float pressure,
                     const glm::vec3& position, const glm::quat& rotation, const void* owner, const DaubHit& hit);
    // Ends the owner's stroke.
    void BreakHits(const void* owner);
    int linkCount() const { return static_cast<int>(links_.size()); }

private:
    Link* Find(const void* owner);
    void Forward(engine::GameObject* object, bool preview, int priority, float pressure, const glm::vec3& from,
                 const glm::vec3& to, bool line, const glm::quat& rotation, const DaubHit& hit);

    std::vector<std::unique_ptr<Link>> links_;
    std::vector<std::unique_ptr<Link>> pool_;
};

}  // namespace plyfold
