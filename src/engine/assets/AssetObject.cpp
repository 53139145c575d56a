#include "engine/assets/AssetObject.h"

#include "engine/assets/AssetObjectTypes.h"

namespace engine {

std::string AssetObject::AssetTypeName() const {
    const auto* entry = AssetObjectTypes::Global().FindByType(typeid(*this));
    return entry ? entry->name : std::string("AssetObject");
}

// Out of line, so that the type's virtual table lives in one object file.
AssetObject::~AssetObject() = default;

}  // namespace engine
