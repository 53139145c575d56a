#pragma once

#include "foundation/DictionaryStringInt.h"
#include "foundation/Singleton.h"
#include "world/MaterialBox.h"

#include <memory>

namespace plyfold {

// Stub: the full version adds Initialize, the box levels, their prices and effects, and item sales.
// Owner of the material box.
class MaterialBoxManager : public Singleton<MaterialBoxManager> {
public:
    // None until the box is created.
    std::shared_ptr<MaterialBox> materialBox;

    // A start-up step of the main scene.
    void Initialize() {}

    // Crafting: the box holds every listed quantity.
    bool IsMaterialsEnough(const DictionaryStringInt& materials) const;
    // Crafting: removes the listed quantities; an entry the box does not cover removes nothing.
    void SpendMaterials(const DictionaryStringInt& materials);
};

}  // namespace plyfold
