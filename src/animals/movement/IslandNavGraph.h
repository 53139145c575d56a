#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plyfold {

class PlyfoldIsland;

// The ground animals walk on: an island's stored navigation mesh ("navmesh/<island id>"), made in
// the island's own space, joins the navigation graphs placed where the island stands, while the
// component is enabled. One per island, added when its first animal arrives.
class IslandNavGraph : public engine::Component {
public:
    // The island's graph, loaded at once when the island has none yet.
    static IslandNavGraph* Ensure(PlyfoldIsland& island);

    // The loaded graph's id, -1 while none is loaded.
    int graphId() const { return graphId_; }
    const std::string& navMeshPath() const { return path_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void Load();
    void Unload();

    std::string path_;
    int graphId_ = -1;
};

}  // namespace plyfold
