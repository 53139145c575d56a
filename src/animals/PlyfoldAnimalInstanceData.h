#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The saved record of one animal instance, keyed by its render id.
struct PlyfoldAnimalInstanceData {
    // The render id.
    std::string id;
    std::string configId;
    int32_t explorationExp = 0;
    // Running explorations the instance takes part in.
    int32_t exploringCount = 0;

    // The kind's row; none when content no longer has it.
    const PlyfoldAnimalConfig* config() const;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("configId", configId);
        v.Field("explorationExp", explorationExp);
        v.Field("exploringCount", exploringCount);
    }
};

}  // namespace plyfold
