/*
 * Owns the navigation graphs and runs queries, queued requests, obstacles and crowd agents on
 * them. Queries choose a graph by id or by nearness and pass the work on. Path and area requests
 * wait in queue_ until ProcessRequests answers them through callbacks. Update keeps a fixed order:
 * requests, obstacle cuts, agents joining and preparing, the crowd step, then the agents'
 * after-step. Components register raw pointers here, so each must unregister before it is
 * destroyed.
 */
#include "engine/nav/NavigationService.h"

#include "engine/Engine.h"
#include "engine/core/EngineRandom.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAvoidanceAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/World.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::function<float()> OrEngineRandom(std::function<float()> random) {
    if (random) return random;
    return [] { return EngineRandom::Value(); };
}

}  // namespace

NavigationService::NavigationService() = default;

NavigationService::~NavigationService() {
    // Components outlive the service only when the engine goes first; make them forget it.
    for (NavMeshAgent* agent : agents_) {
        agent->index_ = -1;
        agent->graphId_ = -1;
        agent->service_ = nullptr;
    }
    for (NavAvoidanceAgent* agent : avoiders_) {
        agent->index_ = -1;
        agent->graphId_ = -1;
        agent->service_ = nullptr;
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        // The graphs go down with the service, so the handles are dropped without removing each
        // cut; the null service_ then makes the obstacle's own destructor skip its clean-up.
        obstacle->cuts_.clear();
        obstacle->service_ = nullptr;
    }
}

// Null without an engine or before a navigation service was made, so clean-up code such as
// OnDisabled and destructors can run late and must test the result.
NavigationService* NavigationService::CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->navigationIfMade() : nullptr;
}

int NavigationService::AddGraph(std::unique_ptr<NavGraph> graph) {
    if (!graph) return -1;
    // The id has to be set before the obstacles refresh, because they store their cuts under
    // g->id(). Ids count up and are not given out again after a removal, so an old id finds
    // nothing.
    graph->id_ = nextGraphId_++;
    int id = graph->id_;
    graphs_.push_back(std::move(graph));
    // Obstacles already standing cut the new graph too.
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->Refresh(*this, true);
    return id;
}

int NavigationService::LoadGraph(const NavMeshData& data) {
    std::string error;
    auto graph = NavMeshBuilder::Build(data, error);
    if (!graph) {
        Log::Error("[Navigation] Navmesh " + data.name() + " not loaded: " + error);
        return -1;
    }
    return AddGraph(std::move(graph));
}

bool NavigationService::RemoveGraph(int id) {
    auto it = std::find_if(graphs_.begin(), graphs_.end(), [id](const auto& g) { return g->id() == id; });
    if (it == graphs_.end()) return false;
    // Agents lose their place in the graph but stay registered, so a later Update can try to join
    // them to another one.
    for (NavMeshAgent* agent : agents_)
        if (agent->graphId_ == id) {
            agent->index_ = -1;
            agent->graphId_ = -1;
        }
    for (NavAvoidanceAgent* agent : avoiders_)
        if (agent->graphId_ == id) {
            agent->index_ = -1;
            agent->graphId_ = -1;
        }
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->ForgetGraph(id);
    graphs_.erase(it);
    return true;
}

void NavigationService::ClearGraphs() {
    while (!graphs_.empty()) RemoveGraph(graphs_.back()->id());
}

NavGraph* NavigationService::graph(int id) const {
    for (const auto& g : graphs_)
        if (g->id() == id) return g.get();
    return nullptr;
}

std::vector<NavGraph*> NavigationService::graphs() const {
    std::vector<NavGraph*> list;
    for (const auto& g : graphs_) list.push_back(g.get());
    return list;
}

// Chooses the graph for a query: the named one, or with kAnyGraph the one whose mesh is nearest to
// position. Null means an unknown id, no graphs, or none with a point to offer.
NavGraph* NavigationService::Pick(const glm::vec3& position, int graphId) const {
    if (graphId != kAnyGraph) return graph(graphId);
    // A single graph is taken without measuring, so it is returned even when position is far off
    // its mesh; the query itself then decides.
    if (graphs_.size() == 1) return graphs_.front().get();
    NavGraph* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& g : graphs_) {
        NavPoint p;
        if (!g->FindNearestAnyDistance(position, p)) continue;
        float d = glm::distance(p.position, position);
        if (d < bestDistance) {
            bestDistance = d;
            best = g.get();
        }
    }
    return best;
}

// Finds the closest mesh point over the chosen graphs. result is written only for a better hit, so
// it keeps its old value when this returns false.
bool NavigationService::FindNearest(const glm::vec3& position, float maxDistance, NavPoint& result, int graphId) const {
    bool found = false;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& g : graphs_) {
        if (graphId != kAnyGraph && g->id() != graphId) continue;
        NavPoint p;
        // A wide box costs a look at every tile cell it covers; past a few tiles the growing
        // search of FindNearestAnyDistance (then the distance test below) is the cheaper way.
        bool hit = maxDistance <= 50.0f ? g->FindNearest(position, glm::vec3(maxDistance), p)
                                        : g->FindNearestAnyDistance(position, p);
        if (!hit) continue;
        float d = glm::distance(p.position, position);
        // The search box reaches further than maxDistance at its corners: with 2 allowed, a point
        // 1.5 away on each axis is 2.6 off and is refused. Of equal distances the earlier graph
        // wins.
        if (d > maxDistance || d >= bestDistance) continue;
        bestDistance = d;
        result = p;
        found = true;
    }
    return found;
}

NavPath NavigationService::FindPath(const glm::vec3& start, const glm::vec3& end, int graphId) const {
    // The graph is picked by the start alone; with none the answer is Invalid and carries the
    // endpoints back.
    if (NavGraph* g = Pick(start, graphId)) return g->FindPath(start, end);
    NavPath path;
    path.start = start;
    path.end = end;
    path.status = NavPathStatus::Invalid;
    return path;
}

bool NavigationService::Raycast(const glm::vec3& start, const glm::vec3& end, NavRaycastHit& hit, int graphId) const {
    NavGraph* g = Pick(start, graphId);
    return g && g->Raycast(start, end, hit);
}

bool NavigationService::RandomPointAroundCircle(const glm::vec3& center, float radius, NavPoint& result, int graphId,
                                                std::function<float()> random) const {
    NavGraph* g = Pick(center, graphId);
    return g && g->RandomPointAroundCircle(center, radius, result, OrEngineRandom(std::move(random)));
}

std::vector<NavNode> NavigationService::FindReachable(const glm::vec3& start, float maxCost, int graphId) const {
    NavGraph* g = Pick(start, graphId);
    return g ? g->FindReachable(start, maxCost) : std::vector<NavNode>{};
}

bool NavigationService::RandomPointOnNode(const NavNode& node, glm::vec3& result, std::function<float()> random) const {
    NavGraph* g = graph(node.graph);
    if (!g) return false;
    auto draw = OrEngineRandom(std::move(random));
    // Drawn in separate statements to fix the order, which the arguments of one call would not
    // have; u gets the first draw, so a seeded generator repeats the same point.
    float u = draw();
    float v = draw();
    return g->RandomPointOnPolygon(node.polygon, u, v, result);
}

int NavigationService::RequestPath(const glm::vec3& start, const glm::vec3& end, std::function<void(const NavPath&)> done,
                                   int requestId, int graphId) {
    int ticket = nextTicket_++;
    // Nothing is searched here: the callback runs in a later ProcessRequests, or from Cancel. The
    // values follow the field order of Request.
    queue_.push_back({ticket, false, start, end, 0.0f, requestId, graphId, std::move(done), {}});
    return ticket;
}

Task<NavPath> NavigationService::FindPathAsync(const glm::vec3& start, const glm::vec3& end, int requestId, int graphId) {
    TaskCompletionSource<NavPath> tcs;
    // A cancelled request completes the task too, with status Cancelled, so awaiting code should
    // check the status.
    RequestPath(start, end, [tcs](const NavPath& path) mutable { tcs.TrySetResult(path); }, requestId, graphId);
    return tcs.GetTask();
}

int NavigationService::RequestReachable(const glm::vec3& start, float maxCost,
                                        std::function<void(const std::vector<NavNode>&)> done, int graphId) {
    int ticket = nextTicket_++;
    queue_.push_back({ticket, true, start, start, maxCost, -1, graphId, {}, std::move(done)});
    return ticket;
}

bool NavigationService::Cancel(int ticket) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [ticket](const Request& r) { return r.ticket == ticket; });
    if (it == queue_.end()) return false;
    // Moved out and erased before the callback runs, because that callback may queue or cancel
    // requests and so invalidate the iterator.
    Request request = std::move(*it);
    queue_.erase(it);
    // Whoever waits hears of the cancellation, so no awaiting task is left hanging.
    if (request.reachable) {
        if (request.onReachable) World::Guard("navigation callback", nullptr, [&] { request.onReachable({}); });
    } else if (request.onPath) {
        NavPath path;
        path.ticket = request.ticket;
        path.requestId = request.requestId;
        path.start = request.start;
        path.end = request.end;
        path.status = NavPathStatus::Cancelled;
        World::Guard("navigation callback", nullptr, [&] { request.onPath(path); });
    }
    return true;
}

bool NavigationService::IsPending(int ticket) const {
    return std::any_of(queue_.begin(), queue_.end(), [ticket](const Request& r) { return r.ticket == ticket; });
}

void NavigationService::Answer(Request& request) {
    if (request.reachable) {
        auto nodes = FindReachable(request.start, request.maxCost, request.graph);
        if (request.onReachable) World::Guard("navigation callback", nullptr, [&] { request.onReachable(nodes); });
        return;
    }
    NavPath path = FindPath(request.start, request.end, request.graph);
    path.ticket = request.ticket;
    path.requestId = request.requestId;
    if (request.onPath) World::Guard("navigation callback", nullptr, [&] { request.onPath(path); });
}

// Answers the oldest requests first, up to max; a negative max means all queued at entry. With 5
// queued and max 2, three stay for the next call.
void NavigationService::ProcessRequests(int max) {
    // Requests made by the callbacks wait for the next round, so one round always ends.
    size_t count = queue_.size();
    if (max >= 0) count = std::min(count, static_cast<size_t>(max));
    for (size_t i = 0; i < count && !queue_.empty(); ++i) {
        Request request = std::move(queue_.front());
        // Popped before answering, so inside its callback the request no longer counts as pending.
        queue_.pop_front();
        Answer(request);
    }
}

void NavigationService::Register(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationService::Unregister(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavigationService::Register(NavAvoidanceAgent* agent) {
    if (std::find(avoiders_.begin(), avoiders_.end(), agent) == avoiders_.end()) avoiders_.push_back(agent);
}

void NavigationService::Unregister(NavAvoidanceAgent* agent) { std::erase(avoiders_, agent); }

void NavigationService::Register(NavMeshObstacle* obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
}

void NavigationService::Unregister(NavMeshObstacle* obstacle) { std::erase(obstacles_, obstacle); }

void NavigationService::RefreshObstacles(bool force) {
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->Refresh(*this, force);
}

void NavigationService::UpdateCutsNow() {
    RefreshObstacles(false);
    for (const auto& g : graphs_) g->FlushObstacles();
    sinceCutUpdate_ = 0.0f;
}

void NavigationService::Update(float deltaTime) {
    ProcessRequests(maxRequestsPerFrame);

    // New obstacles cut at once; moved ones are looked at every cutUpdateInterval.
    sinceCutUpdate_ += deltaTime;
    bool lookAtMoves = sinceCutUpdate_ >= cutUpdateInterval;
    // Starts from zero rather than carrying the excess, so after a long frame there is one look,
    // not several in a row.
    if (lookAtMoves) sinceCutUpdate_ = 0.0f;
    for (NavMeshObstacle* obstacle : obstacles_)
        if (lookAtMoves || !obstacle->placed_) obstacle->Refresh(*this, false);
    for (const auto& g : graphs_) g->UpdateObstacles();

    // A copy: an agent's callbacks may not run here, but a graph removal may change the list.
    std::vector<NavMeshAgent*> agents = agents_;
    for (NavMeshAgent* agent : agents) {
        // Joining can fail, for instance with no graph loaded, hence the second test; an agent
        // left out tries again next frame.
        if (!agent->isOnNavMesh()) agent->TryJoin(*this);
        if (agent->isOnNavMesh()) agent->BeforeCrowdStep();
    }
    std::vector<NavAvoidanceAgent*> avoiders = avoiders_;
    for (NavAvoidanceAgent* agent : avoiders) {
        if (!agent->isInCrowd()) agent->Join(*this);
        if (agent->isInCrowd()) agent->BeforeCrowdStep();
    }
    // With no time passed the crowds stand still, yet the agents' before and after calls still
    // run.
    if (deltaTime > 0.0f)
        for (const auto& g : graphs_)
            if (dtCrowd* crowd = g->crowdIfMade()) crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents)
        if (agent->isOnNavMesh()) agent->AfterCrowdStep(deltaTime);
    for (NavAvoidanceAgent* agent : avoiders)
        if (agent->isInCrowd()) agent->AfterCrowdStep();
}

}  // namespace engine
