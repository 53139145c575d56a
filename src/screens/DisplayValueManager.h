#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "foundation/Singleton.h"
#include "screens/DisplayValueData.h"

#include <memory>
#include <string>

namespace plyfold {

// The balances the HUD counters show. Each follows its wallet balance by the balance's changes
// while coupled; a reward presentation uncouples the counters while it grants, so they stand
// still until the flying icons land and add their shares.
class DisplayValueManager : public Singleton<DisplayValueManager> {
public:
    using Record = DisplayValueData<engine::BigInteger>;
    using Value = PlyfoldReactiveProperty<engine::BigInteger>;

    // The four counters the presentations freeze, in coupling order.
    static constexpr const char* kCounterKeys[] = {"COIN", "HEART", "RESEARCHPOINT", "GEM"};

    engine::OrderedMap<std::string, std::shared_ptr<Record>> displayValueDict;

    // One record per normal currency, each brought to its balance by its first notification.
    void SingletonInitialize() override;
    // Replaces any record of the key; the caller subscribes it.
    std::shared_ptr<Record> AddDisplayValue(const std::string& key, std::shared_ptr<Value> actual);
    void OnValueChanged(Record& record, bool sync);
    // None for a key that is not a normal currency.
    std::shared_ptr<Value> GetDisplayValue(const std::string& key) const;
    void SetValueCoupling(const std::string& key, bool coupling);
    void SetAllValueCoupling(bool coupling);
    static void ForceSyncValue(Record& record);
    void ForceSyncAllValue();
    // Real balance minus the value shown; 0 for an unknown key.
    engine::BigInteger GetDisplayDifference(const std::string& key) const;

protected:
    void Teardown() override;

private:
    void Subscribe(const std::shared_ptr<Record>& record);

    // The records' watches on the wallet, which outlives the scene: they end with the manager.
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
