#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// Keeps, per animal model name, a copy of the model's skeleton when the model carries
// accessories, so that decoration mode can rebuild the accessories on the static copy of an
// animal it paints (the copy has no bones of its own).
class PlyfoldModelBoneCache : public Singleton<PlyfoldModelBoneCache> {
public:
    // The name every skeleton root of our models carries.
    static inline const std::string SkeletonRootName = "Bip001";

    // Model name to its skeleton copy (under the cache's own object), or none when the model has
    // no accessory or no skeleton root. Filled once per name, never emptied.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> templateCache;

    // Caches the skeleton of the model once per model name.
    void CacheBone(engine::GameObject* model);
};

}  // namespace plyfold
