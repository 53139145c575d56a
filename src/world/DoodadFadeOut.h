#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/IDoodadOnTapEffect.h"

namespace plyfold {

class FadeMaterial;

// Fades the doodad away on the tap; the fade hides the object at its end, which frees the
// spawner's slot, and the next effect waits for it.
class DoodadFadeOut : public engine::Component, public IDoodadOnTapEffect {
public:
    engine::Ref<FadeMaterial> fadeMaterial;

    std::optional<engine::Task<void>> OnTapped() override;

    template <class V>
    void Fields(V&) {}

protected:
    void OnCreated() override;
};

}  // namespace plyfold
