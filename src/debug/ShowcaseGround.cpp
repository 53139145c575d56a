/*
 * Builds a navigation graph from the meshes under its object and owns it through graphId_. Start
 * does the first build, disabling or destruction releases the graph, and a later enable builds a
 * new one. A failed build leaves the id at -1, so the next enable tries again.
 */
#include "debug/ShowcaseGround.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace plyfold {

ShowcaseGround::~ShowcaseGround() {
    Release();
}

void ShowcaseGround::Start() {
    startedOnce_ = true;
    Build();
}

void ShowcaseGround::OnEnabled() {
    // The first build waits for Start, when a placed model's copy is complete.
    if (startedOnce_ && graphId_ < 0) Build();
}

void ShowcaseGround::OnDisabled() {
    Release();
}

void ShowcaseGround::Build() {
    engine::NavMeshSource source;
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        // Triangles go in by their world matrix at this moment; moving the ground later does not
        // move the graph.
        source.AddMesh(*filter->sharedMesh(), filter->transform().localToWorldMatrix());
        // The check keeps a rebuild after re-enabling from adding a second collider.
        if (!filter->GetComponent<engine::MeshCollider>()) filter->gameObject()->AddComponent<engine::MeshCollider>();
    }
    if (source.empty()) {
        engine::Log::Warning("[Showcase] " + gameObject()->name() + " has no mesh to walk on");
        return;
    }
    engine::NavBuildSettings settings;
    settings.cellSize = cellSize_;
    // Height steps are half the cell size: 0.1 gives 0.05.
    settings.cellHeight = cellSize_ * 0.5f;
    settings.agentRadius = agentRadius_;
    std::string error;
    auto graph = engine::NavMeshBuilder::Build(settings, source, error);
    if (!graph) {
        engine::Log::Error("[Showcase] The ground's navmesh did not build: " + error);
        return;
    }
    graphId_ = engine::Engine::Current().navigation().AddGraph(std::move(graph));
    engine::Log::Info("[Showcase] Navmesh built from " + std::to_string(source.triangleCount()) + " triangles");
}

void ShowcaseGround::Release() {
    if (graphId_ < 0) return;
    // The engine or its navigation service may not exist at this point, and neither is created
    // just to remove a graph.
    if (auto* engine = engine::Engine::CurrentOrNull())
        if (auto* nav = engine->navigationIfMade()) nav->RemoveGraph(graphId_);
    // Makes a second call harmless, as when the destructor runs after OnDisabled.
    graphId_ = -1;
}

}  // namespace plyfold
