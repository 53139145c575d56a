#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class NavigationService;

enum class NavObstacleShape { Box, Cylinder };

// Cuts a hole in every navigation graph it stands on ("engine.NavMeshObstacle" in scene files):
// a box (turned about y with its object) or an upright cylinder, centred on `center` in the
// object's space. The cut follows the object when it has moved or turned by more than the
// thresholds, looked at every NavigationService::cutUpdateInterval seconds.
class NavMeshObstacle final : public Component {
public:
    ~NavMeshObstacle() override;

    NavObstacleShape shape = NavObstacleShape::Box;
    glm::vec3 center{0.0f};
    // Box: the full size; cylinder: x is the diameter and y the height.
    glm::vec3 size{1.0f};
    float moveThreshold = 0.1f;

    // Whether the obstacle's cut is in the graphs.
    bool isCutting() const { return !cuts_.empty(); }

    template <class V>
    void Fields(V& v) {
        int s = static_cast<int>(shape);
        v.Field("shape", s);
        shape = s == 1 ? NavObstacleShape::Cylinder : NavObstacleShape::Box;
        // Stored as [x, y, z] lists: the engine layer has no JSON form of its own for vectors.
        std::vector<float> c{center.x, center.y, center.z}, z{size.x, size.y, size.z};
        v.Field("center", c);
        v.Field("size", z);
        if (c.size() == 3) center = {c[0], c[1], c[2]};
        if (z.size() == 3) size = {z[0], z[1], z[2]};
        v.Field("moveThreshold", moveThreshold);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationService;

    // Re-cuts when moved beyond the thresholds (or always when `force`).
    void Refresh(NavigationService& service, bool force);
    void RemoveCuts(NavigationService& service);
    void ForgetGraph(int graphId);

    NavigationService* service_ = nullptr;
    std::vector<std::pair<int, uint32_t>> cuts_;  // graph id, obstacle handle
    bool placed_ = false;
    glm::vec3 placedPosition_{0.0f};
    glm::vec3 placedForward_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
