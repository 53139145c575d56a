#pragma once

#include "engine/nav/NavGraph.h"
#include "engine/nav/NavNode.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPoint.h"
#include "engine/nav/NavRaycastHit.h"
#include "engine/tasks/Task.h"

#include <glm/vec3.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavAvoidanceAgent;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshData;

// The engine's navigation (Engine::navigation()): the loaded graphs, queries on them, path
// requests answered through a queue, obstacle cuts and the crowds that move NavMeshAgents.
//
// Graphs are additive: each loaded navmesh joins the others, and a query either names a graph
// or (kAnyGraph) uses the graph nearest to its start point. Once per frame, after the
// components' Update, the service answers queued requests (up to maxRequestsPerFrame), applies
// obstacle changes and steps the crowds, which move the agents' transforms (and bend the
// velocities of the NavAvoidanceAgents of objects that move themselves).
class NavigationService {
public:
    static constexpr int kAnyGraph = -1;

    NavigationService();
    ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // The running engine's service, or nullptr when no engine runs or none was made.
    static NavigationService* CurrentOrNull();

    // --- Graphs
    // The graph's id (ids are never reused), or -1 with the error logged for data that does not build.
    int AddGraph(std::unique_ptr<NavGraph> graph);
    int LoadGraph(const NavMeshData& data);
    // Agents on a removed graph leave it (their path status becomes invalid).
    bool RemoveGraph(int id);
    void ClearGraphs();
    NavGraph* graph(int id) const;
    std::vector<NavGraph*> graphs() const;
    size_t graphCount() const { return graphs_.size(); }

    // --- Queries (immediate)
    // The nearest point on a mesh within `maxDistance` of `position` (any distance when infinite).
    bool FindNearest(const glm::vec3& position, float maxDistance, NavPoint& result, int graph = kAnyGraph) const;
    NavPath FindPath(const glm::vec3& start, const glm::vec3& end, int graph = kAnyGraph) const;
    bool Raycast(const glm::vec3& start, const glm::vec3& end, NavRaycastHit& hit, int graph = kAnyGraph) const;
    // A random point reachable from `center` on polygons within `radius` of it. `random` gives
    // uniform numbers in [0, 1]; the engine's random source by default.
    bool RandomPointAroundCircle(const glm::vec3& center, float radius, NavPoint& result, int graph = kAnyGraph,
                                 std::function<float()> random = {}) const;
    std::vector<NavNode> FindReachable(const glm::vec3& start, float maxCost, int graph = kAnyGraph) const;
    bool RandomPointOnNode(const NavNode& node, glm::vec3& result, std::function<float()> random = {}) const;

    // --- Requests (answered by the queue)
    // Queues a path request; `done` runs once with the answer when the queue reaches it, or with
    // status Cancelled when it is cancelled first. `requestId` is carried into the answer. Returns
    // the ticket (never 0).
    int RequestPath(const glm::vec3& start, const glm::vec3& end, std::function<void(const NavPath&)> done,
                    int requestId = -1, int graph = kAnyGraph);
    // The same as a task, which completes with the answer (Cancelled when cancelled).
    Task<NavPath> FindPathAsync(const glm::vec3& start, const glm::vec3& end, int requestId = -1, int graph = kAnyGraph);
    // Queues a reachable-area search (FindReachable); `done` gets the nodes, none when cancelled.
    int RequestReachable(const glm::vec3& start, float maxCost, std::function<void(const std::vector<NavNode>&)> done,
                         int graph = kAnyGraph);
    // Cancels a queued request; false when it was already answered or never existed.
    bool Cancel(int ticket);
    bool IsPending(int ticket) const;
    size_t pendingCount() const { return queue_.size(); }
    // Answers up to `max` queued requests now (every one when negative), oldest first.
    void ProcessRequests(int max = -1);
    int maxRequestsPerFrame = 64;

    // --- Obstacles
    // How often (seconds) moved obstacles are looked at again; 0 looks every frame.
    float cutUpdateInterval = 0.0f;
    // Looks at every obstacle now and applies every cut at once.
    void UpdateCutsNow();

    // The per-frame step (the engine calls it; tests may too).
    void Update(float deltaTime);

private:
    friend class NavAvoidanceAgent;
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    struct Request {
        int ticket;
        bool reachable;
        glm::vec3 start;
        glm::vec3 end;
        float maxCost;
        int requestId;
        int graph;
        std::function<void(const NavPath&)> onPath;
        std::function<void(const std::vector<NavNode>&)> onReachable;
    };

    // The graph a query from `position` runs on: the one named, else the one with the nearest point.
    NavGraph* Pick(const glm::vec3& position, int graph) const;
    void Answer(Request& request);
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Register(NavAvoidanceAgent* agent);
    void Unregister(NavAvoidanceAgent* agent);
    void Register(NavMeshObstacle* obstacle);
    void Unregister(NavMeshObstacle* obstacle);
    void RefreshObstacles(bool force);

    std::vector<std::unique_ptr<NavGraph>> graphs_;
    int nextGraphId_ = 0;
    std::deque<Request> queue_;
    int nextTicket_ = 1;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavAvoidanceAgent*> avoiders_;
    std::vector<NavMeshObstacle*> obstacles_;
    float sinceCutUpdate_ = 0.0f;
};

}  // namespace engine
