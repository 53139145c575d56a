#pragma once

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/config/PlyfoldAnimalType.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// The roster of owned paper animals: counts by kind and category, their streams and prices.
// The full version loads the roster from the save (the heart generator, each owned kind's
// attribute effect and missing per-instance records) and adds purchases and upgrades, the card,
// fixed and merge prices, the global price attribute and the owned maximum.
class PlyfoldAnimalManager : public Singleton<PlyfoldAnimalManager> {
public:
    using Animals = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldAnimalData>>;
    using Instances = engine::OrderedMap<std::string, std::shared_ptr<PlyfoldAnimalInstanceData>>;

    // The saved roster and instances, read through the save manager at every access.
    static Animals& animals();
    static Instances& animalInstances();

    // A start-up step of the main scene.
    void Initialize() {}

    // 0 when not owned.
    int32_t GetAnimalCountById(const std::string& animalId) const;
    // The owned count of the category's kinds; every kind for None.
    int32_t GetAnimalCountByType(PlyfoldAnimalType type) const;
    // The animal's owned count now and at every change, following its record when it is added or
    // replaced.
    engine::rx::Observable<int32_t> AnimalCountByIdAsObservable(const std::string& animalId) const;
    // The category's total now and whenever a record of it is added or its count changes.
    engine::rx::Observable<int32_t> AnimalCountByTypeAsObservable(PlyfoldAnimalType type) const;

    // The animal's current price and whether it can be paid; a free price always can.
    bool CheckCost(const std::string& animalId, VirtualItemCost& cost) const;
    // True whenever the balance reaches the price; none for a free price.
    engine::rx::Observable<bool> CheckCostAsObservable(const std::string& animalId) const;

private:
    static bool IsOfType(const std::string& animalId, PlyfoldAnimalType type);
};

}  // namespace plyfold
