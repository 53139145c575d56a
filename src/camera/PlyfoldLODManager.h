#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The global level of detail: 1 normally, 0 while the minimap zone shows the whole map and world
// models hide their renderers and particles.
class PlyfoldLODManager : public Singleton<PlyfoldLODManager> {
public:
    engine::rx::ReactiveProperty<int> lodLevel{1};

    void SingletonInitialize() override { lodLevel.SetValue(1); }
};

}  // namespace plyfold
