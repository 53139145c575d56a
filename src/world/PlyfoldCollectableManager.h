#pragma once

#include "economy/VirtualItem.h"
#include "economy/config/VirtualItemType.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "world/CollectableDataCollection.h"
#include "world/CollectionType.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct CollectableConfig;
struct UnlockConditionConfig;

// The collection book: a collectable is unlocked the first time its condition is met, and an
// unlocked collectable with a reward can be claimed once. Unlocks and claims live in the save;
// nothing moves a collectable back. The manager does not write the save file: its callers save.
// Main thread only.
class PlyfoldCollectableManager : public Singleton<PlyfoldCollectableManager> {
public:
    // The record system under which the conditions keep their counters.
    static inline const std::string recordKey = "Default";

    // Collectable ids as they become unlocked.
    engine::rx::Subject<std::string> OnCollectableUpdated;
    // Collectable ids after their reward was claimed.
    engine::rx::Subject<std::string> OnRewardCollected;
    // A developer switch: a tap on a locked cell forces its condition.
    bool DebugUnlockCollectable = false;

    // The save section of the current save record.
    static CollectableDataCollection& collectableData();

    // A start-up step of the main scene: drops saved unlocks of collectables the table no longer
    // has, then follows every collectable's condition.
    void Initialize();
    // Rebuilds the unlock subscriptions and starts the conditions' counters.
    void SubscribeCollectable();

    // The condition's progress, passing only the values at which it holds; none for an id without
    // a row.
    engine::rx::Observable<engine::BigInteger> CollectableUnlockAsObservable(const std::string& id);
    // Marks the collectable unlocked; raises OnCollectableUpdated the first time only.
    void CollectableUpdated(const std::string& id);

    bool IsRewardCollected(const std::string& id) const;
    // Unclaimed, unlocked and with a reward.
    bool CanCollectReward(const std::string& id) const;
    bool IsAnyRewardCanBeCollected() const;
    bool IsAnyRewardCanBeCollected(const std::vector<const CollectableConfig*>& configs) const;
    // Claims the reward once; an empty list and no change when it cannot be claimed.
    std::vector<VirtualItem> CollectReward(const std::string& id);

    // The tab of a reward item, and of a collectable by its condition.
    static CollectionType GetCollectionType(VirtualItemType itemType, const std::string& metadataString);
    static CollectionType GetCollectionType(const UnlockConditionConfig* unlockCondition);
    // Animals, decorations and accessories are shown as models, stickers and papers as icons.
    static bool ShouldShow3DModel(const CollectableConfig* config);

protected:
    void Teardown() override;

private:
    static const CollectableConfig* FindConfig(const std::string& id);

    std::unique_ptr<engine::rx::CompositeDisposable> progressEventDisposable;
};

}  // namespace plyfold
