#pragma once

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalMergeCost.h"
#include "animals/config/PlyfoldAnimalType.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The roster of owned paper animals: counts and levels, merge prices, the unlocked ordinary
// kinds and granting an animal as a reward.
// Stub: the full version adds the start-up load from the save (the heart generator, each owned
// kind's attribute effect and missing per-instance records), purchase and upgrade with their
// prices, and the count and price streams.
class PlyfoldAnimalManager : public Singleton<PlyfoldAnimalManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}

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
    // The Normal kinds, in table order, whose unlock condition holds now.
    std::vector<const PlyfoldAnimalConfig*> GetUnlockedNormalAnimals() const;

    // True for an empty animal id, or when at least `count` animals of the kind are owned.
    bool IsCostAffordable(const PlyfoldAnimalMergeCost& cost) const;
    // Gives the animals up: the kind's count drops by `count` (no floor, no save).
    void SubtractMergeCost(const PlyfoldAnimalMergeCost& cost);

    // Adds one animal of the kind as a reward, without a price and without an unlock check:
    // the owned count rises by 1, or a new record is made, and "plyfold_create" is sent. Refused
    // (false, logged) for a kind the table lacks or one owned at its maximum. Does not save.
    bool GrantAnimal(const std::string& configId);

private:
    static const PlyfoldAnimalData* Find(const std::string& id);
};

}  // namespace plyfold
