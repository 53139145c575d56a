#include "engine/assets/AssetObject.h"

namespace engine {

// Out of line, so that the type's virtual table lives in one object file.
AssetObject::~AssetObject() = default;

}  // namespace engine
