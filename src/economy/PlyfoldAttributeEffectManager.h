#pragma once

#include "economy/PlyfoldAttributeEffect.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/Singleton.h"

#include <memory>
#include <vector>

namespace plyfold {

class AttributeSet;

// Holds the active attribute effects and routes each to the attribute sets its targeting type
// selects: every habitat generator, one habitat's generator, the world's global set, the heart
// generators, or the material generators and the material box. Generators that join the
// simulation later receive the effects already in force. Nothing is saved: owners re-add their
// effects at every start, and the order of effects and generators at start-up does not matter.
class PlyfoldAttributeEffectManager : public Singleton<PlyfoldAttributeEffectManager> {
public:
    // The active effects in the order added; the same effect may be added twice.
    engine::rx::ReactiveCollection<std::shared_ptr<PlyfoldAttributeEffect>> plyfoldEffects;

    void SingletonInitialize() override;

    // Applies the effect to its targets at once.
    void AddEffect(const std::shared_ptr<PlyfoldAttributeEffect>& effect);
    // Removes the effect's first occurrence and takes it off its targets.
    void RemoveEffect(const std::shared_ptr<PlyfoldAttributeEffect>& effect);

    // The sets a single effect reaches now, computed afresh (none for an unknown targeting type).
    static std::vector<AttributeSet*> GetTargetAttributeSets(const PlyfoldAttributeEffect& effect);
    // The single effects in force: the singles of plyfoldEffects, then the members of its
    // composites, each once.
    std::vector<std::shared_ptr<PlyfoldAttributeEffect>> GetActiveSingleEffects() const;

private:
    void OnEffectAdded(const std::shared_ptr<PlyfoldAttributeEffect>& effect);
    void OnEffectRemoved(const std::shared_ptr<PlyfoldAttributeEffect>& effect);
    void OnEntityAdded(AttributeSet& entitySet);
    void OnEntityRemoved(AttributeSet& entitySet);
    static void ApplySingle(const std::shared_ptr<PlyfoldAttributeEffect>& effect);
    static void RemoveSingle(const std::shared_ptr<PlyfoldAttributeEffect>& effect);
    // Calls `action` with the effect itself (single) or each member (composite).
    template <class F>
    static void ForEachSingle(const std::shared_ptr<PlyfoldAttributeEffect>& effect, F&& action);

    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
