#pragma once

#include "economy/AttributeEffectHelper.h"
#include "economy/IAttributeEffect.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plyfold {

// One number (or list) of the economy that upgrades, buffs and owned animals change: a base value
// or formula with a stack of attribute effects on top. The attribute is a change stream of its
// own: subscribers get a unit whenever it changes or recomputes because a dependency moved.
//
// Dependencies are other change streams (attributes, effects). One subscription is kept per
// distinct stream, counted: adding a stream twice (an effect applied twice) needs two removals
// before the attribute stops listening, and a change still recomputes it only once.
class AttributeValue : public engine::rx::ObservableSource<engine::rx::Unit> {
public:
    using ChangeStream = engine::rx::ObservableSource<engine::rx::Unit>;

    AttributeValue() = default;
    AttributeValue(const AttributeValue&) = delete;
    AttributeValue& operator=(const AttributeValue&) = delete;
    // Ends every subscription on the dependencies: their streams may outlive this attribute.
    ~AttributeValue() override;

    // Subscribes to the attribute's change stream.
    engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<engine::rx::Unit> observer) override;
    template <class N>
        requires(!std::is_convertible_v<N, engine::rx::ObserverPtr<engine::rx::Unit>>)
    engine::rx::Disposable Subscribe(N&& onNext) {
        return Subscribe(engine::rx::MakeObserver<engine::rx::Unit>(std::forward<N>(onNext)));
    }
    engine::rx::Observable<engine::rx::Unit> AsObservable() const { return onValueChanged.AsObservable(); }

    void AddDependencies(std::initializer_list<ChangeStream*> streams);
    void AddDependency(ChangeStream& stream);
    // Nothing when the stream is not a dependency.
    void RemoveDependency(ChangeStream& stream);
    void RemoveAllDependencies();
    const std::vector<ChangeStream*>& dependencies() const { return dependencies_; }

    // Appends the effect, recomputes, and listens to the effect's value from then on.
    void ApplyEffect(const std::shared_ptr<IAttributeEffect>& effect);
    // Takes off the first occurrence of the effect; nothing when it is not applied.
    void RemoveEffect(const std::shared_ptr<IAttributeEffect>& effect);
    const std::vector<std::shared_ptr<IAttributeEffect>>& effects() const { return effects_; }

    // A dependency told a change: recompute, then tell one change whether or not the value moved.
    virtual void OnDependencyValueChanged();
    virtual void RecalculateAttributeValue() = 0;
    virtual std::string ToString() const = 0;

protected:
    void set_effects(std::vector<std::shared_ptr<IAttributeEffect>> effects) { effects_ = std::move(effects); }
    void NotifyValueChanged() { onValueChanged.OnNext(engine::rx::Unit{}); }

    // The effects grouped by (tag, operation), groups in the order of their first member, visited
    // override groups first, then add groups, then the rest (stable within a priority). `apply`
    // gets the operation and a way to walk the group's members in list order:
    //     apply(operation, [&](auto&& eachMember) { ... eachMember(const IAttributeEffect&) ... })
    template <class Apply>
    void ForEachEffectGroup(Apply&& apply) const;

    engine::rx::Subject<engine::rx::Unit> onValueChanged;

private:
    struct DependencySubscription {
        engine::rx::Disposable subscription;
        int count = 0;
    };

    std::vector<ChangeStream*> dependencies_;
    std::unordered_map<ChangeStream*, DependencySubscription> dependencyDisposables;
    std::vector<std::shared_ptr<IAttributeEffect>> effects_;
};

template <class Apply>
void AttributeValue::ForEachEffectGroup(Apply&& apply) const {
    const size_t n = effects_.size();
    if (n == 0) return;
    // leader[i]: index of the first effect with the same tag and operation as effect i. Attributes
    // carry a handful of effects, so the quadratic search on the stack beats any map.
    constexpr size_t kInline = 32;
    size_t inlineLeaders[kInline];
    std::vector<size_t> heapLeaders;
    size_t* leader = inlineLeaders;
    if (n > kInline) {
        heapLeaders.resize(n);
        leader = heapLeaders.data();
    }
    for (size_t i = 0; i < n; ++i) {
        leader[i] = i;
        const IAttributeEffect& e = *effects_[i];
        for (size_t j = 0; j < i; ++j) {
            if (leader[j] != j) continue;
            const IAttributeEffect& g = *effects_[j];
            if (g.Operation() == e.Operation() && g.Tag() == e.Tag()) {
                leader[i] = j;
                break;
            }
        }
    }
    for (int priority = 0; priority <= 2; ++priority) {
        for (size_t i = 0; i < n; ++i) {
            if (leader[i] != i) continue;
            AttributeEffectOperation op = effects_[i]->Operation();
            if (AttributeEffectHelper::GetEffectOperationPriority(op) != priority) continue;
            apply(op, [&, i](auto&& eachMember) {
                for (size_t k = i; k < n; ++k)
                    if (leader[k] == i) eachMember(static_cast<const IAttributeEffect&>(*effects_[k]));
            });
        }
    }
}

}  // namespace plyfold
