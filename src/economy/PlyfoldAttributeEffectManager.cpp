/*
 * Brings effects and attribute sets together from two sides. When the effect collection changes, a
 * single effect, or the direct members of a composite, are applied to or taken off the sets that
 * exist at that moment; when an entity joins the simulation, the effects already collected are
 * matched against its set. Both sides ask GetTargetAttributeSets who is hit, so a new targeting
 * type needs its rule only there. No record is kept of which set got which effect: the targets are
 * worked out afresh each time.
 */
#include "economy/PlyfoldAttributeEffectManager.h"

#include "economy/AttributeSet.h"
#include "economy/PlyfoldWorld.h"
#include "world/BaseSimulationEntity.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/MaterialBoxManager.h"
#include "world/MaterialCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <algorithm>
#include <unordered_set>

namespace plyfold {

namespace {

using EffectPtr = std::shared_ptr<PlyfoldAttributeEffect>;

// The pointer is borrowed from the entity and must not outlive it. Null means the entity is not a
// BaseSimulationEntity and has no set to change.
AttributeSet* SetOf(const std::shared_ptr<ISimulationEntity>& entity) {
    auto* withSet = dynamic_cast<BaseSimulationEntity*>(entity.get());
    return withSet ? &withSet->attributes : nullptr;
}

template <class T>
void AddSetsOf(std::vector<AttributeSet*>& sets) {
    for (const auto& generator : SimulationController::Instance()->GetSimulationEntites<T>())
        sets.push_back(&generator->attributes);
}

// Compares addresses, so it asks for this very set, not for one with equal contents.
bool Contains(const std::vector<AttributeSet*>& sets, const AttributeSet* set) {
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

}  // namespace

void PlyfoldAttributeEffectManager::SingletonInitialize() {
    Singleton<PlyfoldAttributeEffectManager>::SingletonInitialize();
    // AddEffect and RemoveEffect only change the collection; the attribute sets are changed by
    // these handlers, so effects added before the subscription would not be applied through them.
    subscriptions_.Add(plyfoldEffects.ObserveAdd().Subscribe(
        [this](const engine::rx::CollectionAddEvent<EffectPtr>& e) { OnEffectAdded(e.value); }));
    subscriptions_.Add(plyfoldEffects.ObserveRemove().Subscribe(
        [this](const engine::rx::CollectionRemoveEvent<EffectPtr>& e) { OnEffectRemoved(e.value); }));

    SimulationController* simulation = SimulationController::Instance();
    using EntityPtr = std::shared_ptr<ISimulationEntity>;
    subscriptions_.Add(simulation->simulationEntities.ObserveAdd().Subscribe(
        [this](const engine::rx::DictionaryAddEvent<std::string, EntityPtr>& e) {
            if (AttributeSet* set = SetOf(e.value)) OnEntityAdded(*set);
        }));
    subscriptions_.Add(simulation->simulationEntities.ObserveRemove().Subscribe(
        [this](const engine::rx::DictionaryRemoveEvent<std::string, EntityPtr>& e) {
            if (AttributeSet* set = SetOf(e.value)) OnEntityRemoved(*set);
        }));
}

void PlyfoldAttributeEffectManager::AddEffect(const EffectPtr& effect) {
    if (effect) plyfoldEffects.Add(effect);
}

void PlyfoldAttributeEffectManager::RemoveEffect(const EffectPtr& effect) { plyfoldEffects.Remove(effect); }

// The answer reflects the world at the time of the call and holds borrowed pointers, so use it at
// once and do not store it. An empty list is normal, for instance when no habitat has the wanted
// id; the effect then stays in the collection, and OnEntityAdded can apply it when that habitat
// appears.
std::vector<AttributeSet*> PlyfoldAttributeEffectManager::GetTargetAttributeSets(const PlyfoldAttributeEffect& effect) {
    std::vector<AttributeSet*> sets;
    switch (effect.TargetingType()) {
        case AttributeEffectTargetingType::HabitatAll:
            AddSetsOf<HabitatCurrencyGenerator>(sets);
            break;
        case AttributeEffectTargetingType::HabitatSpecific:
            for (const auto& generator :
                 SimulationController::Instance()->GetSimulationEntites<HabitatCurrencyGenerator>()) {
                if (generator->id() == effect.targetId) {
                    sets.push_back(&generator->attributes);
                    break;
                }
            }
            break;
        case AttributeEffectTargetingType::Global:
            sets.push_back(&PlyfoldWorld::Instance()->globalAttributes);
            break;
        case AttributeEffectTargetingType::Heart:
            AddSetsOf<HeartCurrencyGenerator>(sets);
            break;
        case AttributeEffectTargetingType::Material:
            AddSetsOf<MaterialCurrencyGenerator>(sets);
            // The box comes from its own manager rather than from the entity query, and is left
            // out while there is none.
            if (const auto& box = MaterialBoxManager::Instance()->materialBox) sets.push_back(&box->attributes);
            break;
        default:
            break;
    }
    return sets;
}

// Hands the action the effects that carry an attribute: the effect itself, or the direct members
// of a composite. The composite as such is never applied. Null effects and null members are passed
// over.
template <class F>
void PlyfoldAttributeEffectManager::ForEachSingle(const EffectPtr& effect, F&& action) {
    if (!effect) return;
    switch (effect->EffectType()) {
        case AttributeEffectType::Single:
            action(effect);
            break;
        case AttributeEffectType::Composite: {
            // One level only: a member that is itself composite has no attribute and changes nothing.
            std::vector<EffectPtr> members = effect->SubEffects();
            for (const EffectPtr& member : members)
                if (member) action(member);
            break;
        }
        default:
            break;
    }
}

// The matching sets all receive the same effect object, not copies, so one change of its value
// concerns each attribute that carries it.
void PlyfoldAttributeEffectManager::ApplySingle(const EffectPtr& effect) {
    for (AttributeSet* set : GetTargetAttributeSets(*effect)) set->ApplyEffect(effect);
}

// Targets are looked up again instead of remembered from ApplySingle. This also reaches entities
// that joined in between and got the effect through OnEntityAdded.
void PlyfoldAttributeEffectManager::RemoveSingle(const EffectPtr& effect) {
    for (AttributeSet* set : GetTargetAttributeSets(*effect)) set->RemoveEffect(effect);
}

void PlyfoldAttributeEffectManager::OnEffectAdded(const EffectPtr& effect) { ForEachSingle(effect, ApplySingle); }

void PlyfoldAttributeEffectManager::OnEffectRemoved(const EffectPtr& effect) { ForEachSingle(effect, RemoveSingle); }

// Flattens the collection for matching against one entity: standalone effects first, then members
// of composites. An effect found twice is listed once, by address: a collection of A and a
// composite of A and B gives A, B.
std::vector<EffectPtr> PlyfoldAttributeEffectManager::GetActiveSingleEffects() const {
    std::vector<EffectPtr> singles;
    std::unordered_set<const PlyfoldAttributeEffect*> seen;
    auto take = [&](const EffectPtr& effect) {
        if (effect && seen.insert(effect.get()).second) singles.push_back(effect);
    };
    for (const EffectPtr& effect : plyfoldEffects)
        if (effect && effect->EffectType() == AttributeEffectType::Single) take(effect);
    for (const EffectPtr& effect : plyfoldEffects)
        if (effect && effect->EffectType() == AttributeEffectType::Composite)
            for (const EffectPtr& member : effect->SubEffects()) take(member);
    return singles;
}

// The match searches the controller's entities for this set, so the entity must already be listed
// there when the event arrives; otherwise it would get no effects.
void PlyfoldAttributeEffectManager::OnEntityAdded(AttributeSet& entitySet) {
    for (const EffectPtr& effect : GetActiveSingleEffects())
        if (Contains(GetTargetAttributeSets(*effect), &entitySet)) entitySet.ApplyEffect(effect);
}

void PlyfoldAttributeEffectManager::OnEntityRemoved(AttributeSet& entitySet) {
    for (const EffectPtr& effect : GetActiveSingleEffects())
        if (Contains(GetTargetAttributeSets(*effect), &entitySet)) entitySet.RemoveEffect(effect);
}

}  // namespace plyfold
