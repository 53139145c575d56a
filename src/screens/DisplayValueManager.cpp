/*
 * Keeps, for each normal currency, a shown balance beside the wallet's real one. Subscribe passes
 * a wallet change to OnValueChanged, which moves the shown value only while the record is coupled.
 * Uncoupled changes leave a gap that GetDisplayDifference reports and that ForceSyncValue closes
 * at once.
 */
#include "screens/DisplayValueManager.h"

#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "engine/core/Log.h"

namespace plyfold {

void DisplayValueManager::SingletonInitialize() {
    auto* wallet = CurrencyManager::Instance();
    for (const std::string& key : CurrencyKeys::CurrencyKeyList()) Subscribe(AddDisplayValue(key, wallet->GetCurrency(key)));
}

std::shared_ptr<DisplayValueManager::Record> DisplayValueManager::AddDisplayValue(const std::string& key,
                                                                                  std::shared_ptr<Value> actual) {
    auto record = std::make_shared<Record>();
    record->actualValue = std::move(actual);
    displayValueDict.Set(key, record);
    return record;
}

// The callback holds the record weakly, so a record replaced in displayValueDict can go away and
// its old watch then does nothing.
void DisplayValueManager::Subscribe(const std::shared_ptr<Record>& record) {
    if (!record->actualValue) return;
    std::weak_ptr<Record> weak = record;
    engine::Ref<DisplayValueManager> self(this);
    subscriptions_.Add(record->actualValue->Subscribe([self, weak](const engine::BigInteger&) {
        auto held = weak.lock();
        if (self && held) self->OnValueChanged(*held, held->coupled);
    }));
}

void DisplayValueManager::OnValueChanged(Record& record, bool sync) {
    const engine::BigInteger& actual = record.actualValue->Value();
    // By difference, so an offset left by an uncoupled stretch survives later coupled changes.
    if (sync) record.displayValue->SetValue(record.displayValue->Value() + (actual - record.previousValue));
    // Taken over even when uncoupled. With 100 real and 100 shown, an uncoupled gain of 50 leaves
    // 100 shown; a coupled gain of 10 then shows 110 against 160.
    record.previousValue = actual;
}

std::shared_ptr<DisplayValueManager::Value> DisplayValueManager::GetDisplayValue(const std::string& key) const {
    const auto* record = displayValueDict.find(key);
    if (!record || !*record) {
        engine::Log::Error("[DisplayValueManager] No displayed value for " + key);
        return nullptr;
    }
    return (*record)->displayValue;
}

void DisplayValueManager::SetValueCoupling(const std::string& key, bool coupling) {
    const auto* found = displayValueDict.find(key);
    if (!found || !*found) return;
    Record& record = **found;
    // A record starts at 1, so one uncoupling freezes it. The count stops at 0: two uncouplings in
    // a row are undone by a single coupling. A coupling on top of 1 gives 2, and the next
    // uncoupling leaves the counter running.
    record.retainCount += coupling ? 1 : -1;
    if (record.retainCount > 0) {
        record.coupled = true;
    } else {
        record.coupled = false;
        record.retainCount = 0;
    }
}

void DisplayValueManager::SetAllValueCoupling(bool coupling) {
    for (const char* key : kCounterKeys) SetValueCoupling(key, coupling);
}

void DisplayValueManager::ForceSyncValue(Record& record) {
    if (!record.actualValue) return;
    record.displayValue->SetValue(record.actualValue->Value());
    // Without this, the next coupled change would add again what was just synced.
    record.previousValue = record.actualValue->Value();
}

void DisplayValueManager::ForceSyncAllValue() {
    for (auto& [key, record] : displayValueDict)
        if (record) ForceSyncValue(*record);
}

engine::BigInteger DisplayValueManager::GetDisplayDifference(const std::string& key) const {
    const auto* record = displayValueDict.find(key);
    if (!record || !*record || !(*record)->actualValue) return engine::BigInteger(0);
    return (*record)->actualValue->Value() - (*record)->displayValue->Value();
}

void DisplayValueManager::Teardown() {
    subscriptions_.Dispose();
    Singleton<DisplayValueManager>::Teardown();
}

}  // namespace plyfold
