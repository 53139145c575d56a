/*
 * Keeps an attribute up to date with the streams it depends on and the effects applied to it. An
 * applied effect is both a list entry and a dependency, so a later change of its value arrives
 * through OnDependencyValueChanged, which recomputes and then notifies. The computation itself is
 * left to the derived kinds.
 */
#include "economy/AttributeValue.h"

#include <algorithm>

namespace plyfold {

AttributeValue::~AttributeValue() {
    for (auto& entry : dependencyDisposables) entry.second.subscription.Dispose();
}

engine::rx::Disposable AttributeValue::Subscribe(engine::rx::ObserverPtr<engine::rx::Unit> observer) {
    return onValueChanged.Subscribe(std::move(observer));
}

void AttributeValue::AddDependencies(std::initializer_list<ChangeStream*> streams) {
    for (ChangeStream* stream : streams)
        if (stream) AddDependency(*stream);
}

void AttributeValue::AddDependency(ChangeStream& stream) {
    dependencies_.push_back(&stream);
    DependencySubscription& entry = dependencyDisposables[&stream];
    if (entry.count++ > 0) return;
    // The callback holds a bare this pointer, which is why the destructor has to dispose each
    // subscription that is left.
    entry.subscription = stream.Subscribe(
        engine::rx::MakeObserver<engine::rx::Unit>([this](engine::rx::Unit) { OnDependencyValueChanged(); }));
}

void AttributeValue::RemoveDependency(ChangeStream& stream) {
    auto found = dependencyDisposables.find(&stream);
    if (found == dependencyDisposables.end()) return;
    auto listed = std::find(dependencies_.begin(), dependencies_.end(), &stream);
    if (listed != dependencies_.end()) dependencies_.erase(listed);
    // After two adds the count is 2: the first removal leaves 1 and keeps listening, the second
    // reaches 0 and unsubscribes.
    if (--found->second.count > 0) return;
    engine::rx::Disposable subscription = std::move(found->second.subscription);
    dependencyDisposables.erase(found);
    subscription.Dispose();
}

void AttributeValue::RemoveAllDependencies() {
    // RemoveDependency erases from dependencies_, so the loop walks a copy. A stream added twice
    // is listed twice, which brings its count down to 0.
    std::vector<ChangeStream*> copy = dependencies_;
    for (ChangeStream* stream : copy) RemoveDependency(*stream);
}

void AttributeValue::ApplyEffect(const std::shared_ptr<IAttributeEffect>& effect) {
    if (!effect) return;
    effects_.push_back(effect);
    RecalculateAttributeValue();
    AddDependency(*effect);
}

void AttributeValue::RemoveEffect(const std::shared_ptr<IAttributeEffect>& effect) {
    // Matches by pointer: another effect object with equal contents is not found.
    auto found = std::find(effects_.begin(), effects_.end(), effect);
    if (found == effects_.end()) return;
    // Kept alive until the dependency on it is gone as well.
    std::shared_ptr<IAttributeEffect> removed = *found;
    effects_.erase(found);
    RecalculateAttributeValue();
    RemoveDependency(*removed);
}

void AttributeValue::OnDependencyValueChanged() {
    RecalculateAttributeValue();
    NotifyValueChanged();
}

}  // namespace plyfold
