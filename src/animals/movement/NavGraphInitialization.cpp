/*
 * Copies the interval into the navigation service at start; a change to the field after that does
 * not reach the service.
 */
#include "animals/movement/NavGraphInitialization.h"

#include "engine/Engine.h"
#include "engine/nav/NavigationService.h"

namespace plyfold {

void NavGraphInitialization::Start() {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->navigation().cutUpdateInterval = navmeshCutUpdateInterval;
}

}  // namespace plyfold
