#include "engine/assets/Asset.h"

namespace engine {

Asset::~Asset() = default;

void Asset::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    FreeData();
    for (const auto& sub : SubAssets())
        if (sub) sub->Unload();
}

}  // namespace engine
