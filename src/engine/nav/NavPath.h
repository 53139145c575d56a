#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class NavPathStatus {
    Pending,    // queued, not yet searched
    Complete,   // reaches the requested end
    Partial,    // ends at the reachable point nearest to the requested end
    Invalid,    // no path: start or end off every mesh, or the search failed
    Cancelled,  // cancelled before it was searched
};

// The answer to one path request. `requestId` is the caller's own number carried through (the
// game numbers its requests so it can tell its current answer from older ones); `ticket` is the
// service's handle of the request, used to cancel it.
struct NavPath {
    int ticket = 0;
    int requestId = -1;
    int graph = -1;
    NavPathStatus status = NavPathStatus::Pending;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    // The straight path: the start on the mesh, the corners, the end on the mesh.
    std::vector<glm::vec3> corners;
    // The polygons the path crosses, start first.
    std::vector<uint64_t> polygons;

    bool found() const { return status == NavPathStatus::Complete || status == NavPathStatus::Partial; }
    bool error() const { return !found(); }
    float Length() const;
};

}  // namespace engine
