#pragma once

#include "economy/AttributeSet.h"
#include "economy/IAttributeEffect.h"
#include "economy/config/AttributeEffectOperation.h"
#include "economy/config/AttributeEffectTargetingType.h"
#include "economy/config/AttributeEffectType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class PlyfoldAttributeEffect;

// A lasting change of one named attribute. Its strength is an attribute of its own ("Value" in
// its parameter set, computed from "Count" and "Level"), so owners change the strength by writing
// the count or level and every attribute carrying the effect recomputes.
class AttributeEffect : public IAttributeEffect {
public:
    // A single effect.
    AttributeEffect(std::string tag, std::string attribute, AttributeEffectOperation operation,
                    AttributeEffectTargetingType targetingType, std::string targetId, AttributeSet attributes,
                    AttributeEffectType effectType);
    // A composite: no attribute, no parameters, operation None, targeting HabitatAll.
    AttributeEffect(std::string tag, AttributeEffectType effectType,
                    std::vector<std::shared_ptr<PlyfoldAttributeEffect>> subEffects);
    ~AttributeEffect() override;

    const std::string& Tag() const override { return tag_; }
    const std::string& Attribute() const override { return attribute_; }
    AttributeEffectOperation Operation() const override { return operation_; }
    // The "Value" parameter as a big integer: a double value is truncated toward zero, so adds and
    // overrides on amounts work with the double-valued effects built from configuration.
    engine::BigInteger BigIntValue() const override;
    double Value() const override;
    // Subscribes to the change stream of the "Value" parameter.
    engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<engine::rx::Unit> observer) override;

    AttributeEffectTargetingType TargetingType() const { return targetingType_; }
    const std::string& TargetId() const { return targetId_; }
    AttributeSet& Attributes() { return attributes_; }
    const AttributeSet& Attributes() const { return attributes_; }
    AttributeEffectType EffectType() const { return effectType_; }
    const std::vector<std::shared_ptr<PlyfoldAttributeEffect>>& SubEffects() const { return subEffects_; }

    // Runs the action on the effect itself (single) or on each member in order (composite), the way
    // owners write new counts and levels.
    void UpdateEffect(const std::function<void(AttributeEffect&)>& updateAction);

private:
    std::string tag_;
    std::string attribute_;
    AttributeEffectTargetingType targetingType_ = AttributeEffectTargetingType::HabitatAll;
    std::string targetId_;
    AttributeEffectOperation operation_ = AttributeEffectOperation::None;
    AttributeSet attributes_;
    AttributeEffectType effectType_ = AttributeEffectType::Single;
    std::vector<std::shared_ptr<PlyfoldAttributeEffect>> subEffects_;
};

}  // namespace plyfold
