#pragma once

#include "tutorial/Step.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Waits until the player owns `count` of the paper animal `TargetID` (any new animal when it is
// empty). Already owned: success at once. With checkCurrent it never waits. With
// failWhenSpawnOther a new animal created while none of the target is owned ends the wait as a
// failure.
class SpawnAnimalStep : public Step {
public:
    std::string TargetID;
    int32_t count = 0;
    bool checkCurrent = false;
    bool failWhenSpawnOther = false;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("TargetID", TargetID);
        v.Field("count", count);
        v.Field("checkCurrent", checkCurrent);
        v.Field("failWhenSpawnOther", failWhenSpawnOther);
    }
};

}  // namespace plyfold
