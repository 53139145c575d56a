#pragma once

#include "engine/rx/ReactiveCollection.h"
#include "foundation/Singleton.h"
#include "world/HeartCollectVisualData.h"

#include <memory>

namespace plyfold {

// The paper animals in the world. The full version starts the heart-bubble collection timer, subscribes added
// animals and the heart generator and spawns every active saved animal.
class PlyfoldAnimalController : public Singleton<PlyfoldAnimalController> {
public:
    // A start-up step of the main scene.
    void Initialize() {}

    // One heart bubble per pending heart payout, in payout order.
    engine::rx::ReactiveCollection<std::shared_ptr<HeartCollectVisualData>> heartCollectVisualDatas;
};

}  // namespace plyfold
