#pragma once

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalMergeCost.h"
#include "animals/config/PlyfoldAnimalType.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct PlyfoldAnimalConfig;
class PlyfoldAttributeEffect;

// The roster of owned paper animals: buying and upgrading kinds, their prices and unlock checks,
// owned, maximum and shown counts, and one attribute effect per owned kind. It changes only the
// saved records; the world entities follow each record's count.
class PlyfoldAnimalManager : public Singleton<PlyfoldAnimalManager> {
public:
    // Configuration id to the effect the kind contributes; rebuilt at start-up, never saved.
    engine::OrderedMap<std::string, std::shared_ptr<PlyfoldAttributeEffect>> animalEffectDict;

    // A start-up step of the main scene: the heart generator once any animal is owned, each owned
    // kind's effect and the instance records its render ids lack. A record whose kind content no
    // longer has is skipped with a log line and stays in the save.
    void Initialize();

    // Buys one animal of the kind: checks and pays unless `debug`, raises the count (or makes the
    // record), updates the effect, makes the heart generator, reports "plyfold_create" and saves.
    bool PurchaseAnimal(const std::string& configId, bool debug = false);
    // Raises the kind's level and its count by the level table's step; `animalAdd` is that step.
    // A level past either end of the table adds nothing. Saves.
    bool UpgradeAnimal(const std::string& configId, int32_t& animalAdd);
    // The kind's current price by its cost type; free with no flag for an unknown kind.
    void GetCost(const std::string& configId, VirtualItemCost& cost) const;
    // False when the kind is at its maximum (for a new one) or its unlock condition does not hold.
    bool CheckUnlockCondition(const std::string& configId, bool isNew) const;
    // The sum of the category's maximum over its rows; int max as soon as one row is unlimited.
    int32_t GetAnimalMaxCountByType(PlyfoldAnimalType type) const;
    // How many of the kind's instances are shown in the world.
    int32_t GetAnimalActiveCount(const std::string& id) const;
    // Stores a new instance record; false when the render id has one already.
    bool AddInstanceData(const std::string& configId, const std::string& id);
    // Brings the kind's effect to its record's count and level, making it on first use.
    void UpdateEffect(const PlyfoldAnimalData& data);

    using Animals = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldAnimalData>>;
    using Instances = engine::OrderedMap<std::string, std::shared_ptr<PlyfoldAnimalInstanceData>>;

    // The saved roster (configuration id to the owned kind) and the saved instances by render id,
    // read through the save manager at every access.
    static Animals& animals();
    static Instances& animalInstances();

    // The owned count, 0 when not owned.
    int32_t GetAnimalCountById(const std::string& animalId) const;
    // The owned level, 0 when not owned.
    int32_t GetAnimalLeveltById(const std::string& animalId) const;
    // The owned count over the kinds of one category; every kind for None.
    int32_t GetAnimalCountByType(PlyfoldAnimalType type) const;
    // The most a player may own of the kind (by its category); 0 for an unknown kind.
    int32_t GetAnimalMaxCount(const std::string& configId) const;
    // The animal's owned count now and at every change, following its record when it is added or
    // replaced.
    engine::rx::Observable<int32_t> AnimalCountByIdAsObservable(const std::string& animalId) const;
    // The category's total now and whenever a record of it is added or its count changes.
    engine::rx::Observable<int32_t> AnimalCountByTypeAsObservable(PlyfoldAnimalType type) const;
    // The Normal kinds, in table order, whose unlock condition holds now.
    std::vector<const PlyfoldAnimalConfig*> GetUnlockedNormalAnimals() const;

    // True for an empty animal id, or when at least `count` animals of the kind are owned.
    bool IsCostAffordable(const PlyfoldAnimalMergeCost& cost) const;
    // The animal's current price and whether it can be paid; a free price always can.
    bool CheckCost(const std::string& animalId, VirtualItemCost& cost) const;
    // True whenever the watched balance or count reaches the price, fixed when the stream is made;
    // a free price emits true once.
    engine::rx::Observable<bool> CheckCostAsObservable(const std::string& animalId) const;
    // Gives the animals up: the kind's count drops by `count`, never below 0, and its effect
    // follows. The world entities put the surplus instances away.
    void SubtractMergeCost(const PlyfoldAnimalMergeCost& cost);

    // Adds one animal of the kind as a reward, without a price and without an unlock check:
    // the owned count rises by 1, or a new record is made, the effect follows, the heart
    // generator is made, and "plyfold_create" is sent. Refused (false, logged) for a kind the
    // table lacks or one owned at its maximum. Does not save.
    bool GrantAnimal(const std::string& configId);

private:
    static const PlyfoldAnimalData* Find(const std::string& id);
    static bool IsOfType(const std::string& animalId, PlyfoldAnimalType type);
    // Adds one to the kind's count or makes its record.
    static std::shared_ptr<PlyfoldAnimalData> AddOne(const std::string& configId);
    static void EnsureHeartGenerator();
    static void SendCreateEvent(const std::string& configId, const PlyfoldAnimalData& data);
};

}  // namespace plyfold
