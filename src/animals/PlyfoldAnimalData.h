#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

struct HabitatConfig;
struct PlyfoldAnimalConfig;

// The saved record of one owned animal kind.
struct PlyfoldAnimalData {
    // Owned instances.
    PlyfoldReactiveProperty<int32_t> count{1};
    PlyfoldReactiveProperty<int32_t> level{1};
    std::string configId;
    // The habitat the instances live in.
    std::string habitatId;
    // One render id per instance; entry i belongs to instance i.
    std::vector<std::string> renderIds;

    // A stored record without counts reads as a kind owned once at level 1, as a new one.
    PlyfoldAnimalData() = default;
    explicit PlyfoldAnimalData(std::string configId_) : configId(std::move(configId_)) {}

    // The kind's row; none when content no longer has it.
    const PlyfoldAnimalConfig* config() const;
    const HabitatConfig* habitatConfig() const;

    // Appends the id of instance idx; any other index is an ordering error, logged as "AddRenderId",
    // and the list stays as it was, so that entry i always belongs to instance i.
    void AddRenderId(const std::string& renderId, int32_t idx);

    template <class V>
    void Fields(V& v) {
        v.Field("count", count);
        v.Field("level", level);
        v.Field("configId", configId);
        v.Field("habitatId", habitatId);
        v.Field("renderIds", renderIds);
    }
};

}  // namespace plyfold
