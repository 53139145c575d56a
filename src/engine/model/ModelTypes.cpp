#include "engine/model/ModelTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/RenderTypes.h"

#include <mutex>

namespace engine {

void ModelTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The copies carry renderers, whose materials are "Material" assets.
        RenderTypes::Register();
        ComponentTypes::Register<ModelInstance>("engine.ModelInstance");
    });
}

}  // namespace engine
