#pragma once

#include "economy/Currency.h"
#include "engine/core/BigInteger.h"
#include "foundation/DictionaryStringInt.h"
#include "foundation/Singleton.h"
#include "world/MaterialBox.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

struct MaterialBoxConfig;
struct MaterialBoxDataCollection;

// Owner of the material box: its levels (each brings an attribute effect, bought with coins once
// its condition holds), the sale of items for coins priced from the current coin income, and the
// material checks and spending of crafting. Nothing here writes the save file; the next save of
// the game stores the box.
class MaterialBoxManager : public Singleton<MaterialBoxManager> {
public:
    // None until Initialize.
    std::shared_ptr<MaterialBox> materialBox;

    // The save section of the current record.
    static MaterialBoxDataCollection& materialBoxData();

    // Once, from the main-scene initialisation: the box, then the effects of levels 1 to the
    // saved level.
    void Initialize();

    int32_t GetBoxLevel() const;
    // The first row of that level, in table order.
    const MaterialBoxConfig* GetConfigAtLevel(int32_t level) const;
    // Applies the level effects of `from` to `to`, both included; levels without a row or an
    // effect are skipped.
    void ApplyEffect(int32_t from, int32_t to);

    // False and nothing added when the box can take none of the item; true otherwise, even when
    // only part of the quantity found room.
    bool AddItemToBox(const std::string& id, int32_t quantity);

    // The coin value of that many pieces of the item.
    engine::BigInteger GetSellingPrice(const std::string& id, int32_t quantity) const;
    // Sells up to `quantity` pieces from the slot.
    void SellItem(int idx, int32_t quantity);
    // The coin value of every slot of the type (every slot for an empty type).
    engine::BigInteger GetSellingPrice(const std::string& itemType) const;
    void SellItems(const std::string& itemType);

    // Buys the next level; false and nothing changed when it does not exist, its condition fails
    // or it is not affordable.
    bool Upgrade();
    bool CheckUnlockCondition() const;
    // The next level's coin price and whether it is affordable.
    bool CheckUpgradeCost(Currency& cost) const;

    // Crafting: the box holds every listed quantity.
    bool IsMaterialsEnough(const DictionaryStringInt& materials) const;
    // Crafting: removes the listed quantities; an entry the box does not cover removes nothing.
    void SpendMaterials(const DictionaryStringInt& materials);
};

}  // namespace plyfold
