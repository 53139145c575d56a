#include "world/MaterialBoxManager.h"

namespace plyfold {

bool MaterialBoxManager::IsMaterialsEnough(const DictionaryStringInt& materials) const {
    for (const auto& entry : materials) {
        const float held = materialBox ? materialBox->GetItemQuantity(entry.first) : 0.0f;
        if (static_cast<float>(entry.second) > held) return false;
    }
    return true;
}

void MaterialBoxManager::SpendMaterials(const DictionaryStringInt& materials) {
    if (!materialBox) return;
    for (const auto& entry : materials) materialBox->RemoveItem(entry.first, entry.second);
}

}  // namespace plyfold
