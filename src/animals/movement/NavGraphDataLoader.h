#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class NavMeshData;
}

namespace plyfold {

// Adds the navigation graphs of another scene (its stored navigation meshes) to the running ones.
class NavGraphDataLoader : public engine::Component {
public:
    std::shared_ptr<engine::NavMeshData> navGraphSource;

    // Loads the graphs; also run on creation. The ids of the graphs it added.
    std::vector<int> LoadData();

protected:
    void OnCreated() override { LoadData(); }
};

}  // namespace plyfold
