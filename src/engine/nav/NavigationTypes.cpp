/*
 * Binds navmesh content and the navigation components to the string names that content refers to
 * them by, in one block that runs a single time however often it is asked for.
 */
#include "engine/nav/NavigationTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAvoidanceAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWalkable.h"

#include <mutex>

namespace engine {

void NavigationTypes::Register() {
    // Later calls return at once, and a call that arrives from another thread during the first one
    // waits until every name below is registered.
    static std::once_flag once;
    std::call_once(once, [] {
        AssetTypes::Register("NavMesh", [](AssetSource source) -> AssetPtr {
            std::string error;
            auto data = NavMeshData::Read(source.name, source.bytes, error);
            // Data that fails to read is logged under its source name with the reader's reason,
            // and the empty pointer is still returned, so the caller sees the failure as null.
            if (!data) Log::Error("[Navigation] Navmesh " + source.name + " refused: " + error);
            return data;
        });
        // Uses the same type name as the registration above; the two strings have to stay equal.
        Resources::RegisterExtension(".navmesh", "NavMesh");
        ComponentTypes::Register<NavWalkable>("engine.NavWalkable");
        ComponentTypes::Register<NavMeshSurface>("engine.NavMeshSurface");
        ComponentTypes::Register<NavMeshAgent>("engine.NavMeshAgent");
        ComponentTypes::Register<NavMeshObstacle>("engine.NavMeshObstacle");
        ComponentTypes::Register<NavAvoidanceAgent>("engine.NavAvoidanceAgent");
    });
}

}  // namespace engine
