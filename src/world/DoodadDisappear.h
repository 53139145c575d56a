#pragma once

#include "engine/scene/GameObject.h"
#include "world/IDoodadOnTapEffect.h"

namespace plyfold {

// Takes the doodad out of the world at once; its spawner frees the slot.
class DoodadDisappear : public engine::Component, public IDoodadOnTapEffect {
public:
    std::optional<engine::Task<void>> OnTapped() override {
        gameObject()->SetActive(false);
        return std::nullopt;
    }

    template <class V>
    void Fields(V&) {}
};

}  // namespace plyfold
