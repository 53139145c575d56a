#pragma once

#include "economy/AttributeValue.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace plyfold {

// The typed base of the attribute kinds (AttributeValue<T> of the design): the value lives in a
// reactive store, which is the published value; the base comes from a formula when one is set,
// else from the constant base value.
template <class T>
class AttributeValueT : public AttributeValue {
public:
    using Formula = std::function<T()>;
    using Store = PlyfoldReactiveProperty<T>;

    AttributeValueT() { SetBackingValue(std::make_shared<Store>()); }
    ~AttributeValueT() override { reactiveValueDisposable.Dispose(); }

    const T& Value() const { return reactiveValue->Value(); }
    // Writes the store directly, past base value and effects: for owners that keep plain numbers
    // in an attribute (an effect's count and level).
    void SetValue(T value) { reactiveValue->SetValue(std::move(value)); }

    AttributeValueT& SetBaseValue(T value) {
        baseValue = std::move(value);
        RecalculateAttributeValue();
        return *this;
    }
    AttributeValueT& SetFormula(Formula f) {
        formula = std::move(f);
        RecalculateAttributeValue();
        return *this;
    }
    AttributeValueT& AddDependencies(std::initializer_list<ChangeStream*> streams) {
        AttributeValue::AddDependencies(streams);
        return *this;
    }

    // The formula's result (kept in CalculatedBaseValue) when there is a formula, else the base value.
    T CalculateBaseValue() {
        if (formula) {
            calculatedBaseValue = formula();
            return calculatedBaseValue;
        }
        return baseValue;
    }
    const T& CalculatedBaseValue() const { return calculatedBaseValue; }
    const T& BaseValue() const { return baseValue; }
    bool HasFormula() const { return static_cast<bool>(formula); }

    // Makes `store` the attribute's value: recalculations write into it and each change of it is
    // told on the attribute's stream. Owners bind attributes to saved values this way.
    void SetBackingValue(std::shared_ptr<Store> store) {
        reactiveValueDisposable.Dispose();
        reactiveValue = std::move(store);
        reactiveValueDisposable = reactiveValue->Subscribe([this](const T&) { NotifyValueChanged(); });
    }
    const std::shared_ptr<Store>& ReactiveValue() const { return reactiveValue; }

protected:
    std::shared_ptr<Store> reactiveValue;
    Formula formula;
    engine::rx::Disposable reactiveValueDisposable;
    T calculatedBaseValue{};
    T baseValue{};
};

}  // namespace plyfold
