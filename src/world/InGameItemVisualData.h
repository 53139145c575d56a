#pragma once

#include "animals/PlyfoldEntity.h"
#include "engine/scene/Ref.h"
#include "foundation/PlyfoldReactiveProperty.h"

namespace plyfold {

// An item floating over a world entity: a heart bubble or a power-up pickup.
struct InGameItemVisualData {
    virtual ~InGameItemVisualData() = default;

    // The entity the item is shown over; none while it waits for one.
    engine::Ref<PlyfoldEntity> targetEntity;
    // Set once the item sits over its entity and may be collected.
    PlyfoldReactiveProperty<bool> ready{false};
};

}  // namespace plyfold
