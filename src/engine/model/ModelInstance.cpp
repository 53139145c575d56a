#include "engine/model/ModelInstance.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ModelInstance::OnEnabled() {
    // Built once: enabling again must not stack a second copy on the first.
    if (built_) return;
    built_ = true;
    if (!model_.asset) {
        Log::Warning("[Model] " + gameObject()->name() + " has no model to place" +
                     (model_.path.empty() ? std::string() : " (" + model_.path + " did not load)"));
        return;
    }
    instance_ = model_.asset->Instantiate(&transform());
}

}  // namespace engine
