#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>
#include <string>

namespace plyfold {

// The saved state of one owned habitat.
struct HabitatCurrencyGeneratorData {
    // Income (upgrade) level; 1 at unlock.
    PlyfoldReactiveProperty<int32_t> incomeLevel{0};
    // Evolution level; 0 at unlock.
    PlyfoldReactiveProperty<int32_t> incomeMultiplierLevel{0};
    // The habitat's configuration id, also its key in the section.
    std::string configId;

    template <class V>
    void Fields(V& v) {
        v.Field("incomeLevel", incomeLevel);
        v.Field("incomeMultiplierLevel", incomeMultiplierLevel);
        v.Field("configId", configId);
    }
};

}  // namespace plyfold
