#pragma once

#include "economy/AttrDouble.h"
#include "economy/AttributeEffect.h"
#include "economy/AttributeKeys.h"
#include "economy/AttributeSet.h"
#include "engine/rx/LambdaObserver.h"

#include <memory>
#include <string>

namespace attribute_test {

// An effect with a plain value of its own (no count or level), the way tests set one up.
inline std::shared_ptr<plyfold::AttributeEffect> MakeEffect(
    const std::string& attribute, plyfold::AttributeEffectOperation operation, double value,
    const std::string& tag = "tag", const std::string& targetId = "",
    plyfold::AttributeEffectTargetingType targeting = plyfold::AttributeEffectTargetingType::HabitatAll) {
    auto valueAttribute = std::make_shared<plyfold::AttrDouble>();
    valueAttribute->SetBaseValue(value);
    plyfold::AttributeSet parameters;
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Value, valueAttribute);
    return std::make_shared<plyfold::AttributeEffect>(tag, attribute, operation, targeting, targetId,
                                                      std::move(parameters), plyfold::AttributeEffectType::Single);
}

// Changes an effect made by MakeEffect to a new strength.
inline void SetEffectValue(plyfold::AttributeEffect& effect, double value) {
    effect.Attributes().Get<plyfold::AttrDouble>(plyfold::AttributeKeys::AttributeEffect::Value)->SetBaseValue(value);
}

// Counts the notifications of a change stream.
struct Counter {
    int count = 0;
    engine::rx::Disposable subscription;
    template <class S>
    explicit Counter(S& stream) : subscription(stream.Subscribe(engine::rx::MakeObserver<engine::rx::Unit>([this] { ++count; }))) {}
    ~Counter() { subscription.Dispose(); }
};

}  // namespace attribute_test
