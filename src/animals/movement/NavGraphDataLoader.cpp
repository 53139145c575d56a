/*
 * Loads the source mesh into the running engine's navigation service and returns at most one id: a
 * negative id is dropped, and without an engine or a source the list is empty.
 */
#include "animals/movement/NavGraphDataLoader.h"

#include "engine/Engine.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationService.h"

namespace plyfold {

std::vector<int> NavGraphDataLoader::LoadData() {
    std::vector<int> ids;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !navGraphSource) return ids;
    const int id = e->navigation().LoadGraph(*navGraphSource);
    if (id >= 0) ids.push_back(id);
    return ids;
}

}  // namespace plyfold
