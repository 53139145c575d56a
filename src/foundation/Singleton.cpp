#include "foundation/Singleton.h"

#include "app/AppController.h"
#include "app/SceneLoadingManager.h"
#include "foundation/PlainSingleton.h"

namespace plyfold::singleton_detail {

bool IsTearingDown() {
    if (AppController::ApplicationQuiting || SceneLoadingManager::sceneUnloading) return true;
    // The engine tearing down its scenes counts as quitting.
    auto* world = engine::World::CurrentOrNull();
    return !world || world->tearingDown();
}

void LogInitializeFailure(const std::string& typeName, const std::exception_ptr& error) {
    engine::LogCaughtException(error, typeName + ".SingletonInitialize");
}

std::string TypeName(const std::type_info& type) { return engine::DemangledTypeName(type.name()); }

}  // namespace plyfold::singleton_detail
