#pragma once

#include "engine/nav/NavBuildSettings.h"
#include "engine/scene/Component.h"

namespace plyfold {

// The showcase's ground ("plyfold.ShowcaseGround"): at Start it builds a navigation mesh from the
// meshes of its object and its children (a placed model's tiles included) and makes them
// tappable with mesh colliders; the graph goes when the component is disabled.
class ShowcaseGround final : public engine::Component {
public:
    ~ShowcaseGround() override;

    // -1 until the mesh is built, or when it did not build.
    int graphId() const { return graphId_; }

    template <class V>
    void Fields(V& v) {
        v.Field("cellSize", cellSize_);
        v.Field("agentRadius", agentRadius_);
    }

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Build();
    void Release();

    float cellSize_ = 0.1f;
    float agentRadius_ = 0.3f;
    int graphId_ = -1;
    bool startedOnce_ = false;
};

}  // namespace plyfold
