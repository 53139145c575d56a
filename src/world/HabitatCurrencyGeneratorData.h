#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct HabitatConfig;

// The saved state of one owned habitat. Both levels are observable: the habitat's generator binds
// its level attributes to them.
struct HabitatCurrencyGeneratorData {
    // Income (upgrade) level; 1 at unlock.
    PlyfoldReactiveProperty<int32_t> incomeLevel{0};
    // Evolution level; 0 at unlock.
    PlyfoldReactiveProperty<int32_t> incomeMultiplierLevel{0};
    // The habitat's configuration id, also its key in the section.
    std::string configId;

    // The habitat's configuration record, looked up at every access (not saved); none for an
    // unknown id.
    const HabitatConfig* config() const;

    template <class V>
    void Fields(V& v) {
        v.Field("incomeLevel", incomeLevel);
        v.Field("incomeMultiplierLevel", incomeMultiplierLevel);
        v.Field("configId", configId);
    }
};

}  // namespace plyfold
