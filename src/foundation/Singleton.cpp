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

std::string CreatedObjectName(const std::type_info& type) {
    // Appended piece by piece, out of line: "~" + name inlined into every manager's Instance made
    // GCC 12 report a false -Wrestrict overlap in the string's insert (GCC bug 105651) once per
    // manager and source file.
    const std::string typeName = TypeName(type);
    std::string name;
    name.reserve(typeName.size() + 1);
    name.push_back('~');
    name.append(typeName);
    return name;
}

}  // namespace plyfold::singleton_detail
