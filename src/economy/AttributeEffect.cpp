/*
 * Holds one effect or a composite of several and reads its strength from the "Value" parameter on
 * each call, without caching it. Readers follow changes through Subscribe, while owners write
 * through UpdateEffect, which reaches the parameters of a single effect or of each member.
 */
#include "economy/AttributeEffect.h"

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "engine/core/Exception.h"

namespace plyfold {

AttributeEffect::AttributeEffect(std::string tag, std::string attribute, AttributeEffectOperation operation,
                                 AttributeEffectTargetingType targetingType, std::string targetId,
                                 AttributeSet attributes, AttributeEffectType effectType)
    : tag_(std::move(tag)),
      attribute_(std::move(attribute)),
      targetingType_(targetingType),
      targetId_(std::move(targetId)),
      operation_(operation),
      attributes_(std::move(attributes)),
      effectType_(effectType) {}

AttributeEffect::AttributeEffect(std::string tag, AttributeEffectType effectType,
                                 std::vector<std::shared_ptr<PlyfoldAttributeEffect>> subEffects)
    : tag_(std::move(tag)), effectType_(effectType), subEffects_(std::move(subEffects)) {}

AttributeEffect::~AttributeEffect() = default;

double AttributeEffect::Value() const { return attributes_.GetValue(AttributeKeys::AttributeEffect::Value); }

// Accepts the three numeric attribute kinds; a double of 2.9 comes out as 2. A null pointer or an
// attribute of another kind fails all three casts and throws.
engine::BigInteger AttributeEffect::BigIntValue() const {
    const std::shared_ptr<AttributeValue>& value = attributes_[AttributeKeys::AttributeEffect::Value];
    if (const auto* asDouble = dynamic_cast<const AttrDouble*>(value.get()))
        return engine::BigInteger::FromDouble(asDouble->Value());
    // Taken straight from the big integer, so large amounts do not lose digits by passing through
    // a double.
    if (const auto* asBigInt = dynamic_cast<const AttrBigInt*>(value.get())) return asBigInt->Value();
    if (const auto* asInt = dynamic_cast<const AttrInt*>(value.get())) return engine::BigInteger(asInt->Value());
    throw engine::InvalidOperationException("Attribute effect value is not a number.");
}

engine::rx::Disposable AttributeEffect::Subscribe(engine::rx::ObserverPtr<engine::rx::Unit> observer) {
    // Needs the "Value" parameter to be present, since the result of the lookup is dereferenced
    // directly.
    return attributes_[AttributeKeys::AttributeEffect::Value]->Subscribe(std::move(observer));
}

void AttributeEffect::UpdateEffect(const std::function<void(AttributeEffect&)>& updateAction) {
    // An empty function would throw when called, so it is treated as nothing to do.
    if (!updateAction) return;
    switch (effectType_) {
        case AttributeEffectType::Single:
            updateAction(*this);
            break;
        case AttributeEffectType::Composite: {
            // A copy: the action may change the members.
            std::vector<std::shared_ptr<PlyfoldAttributeEffect>> members = subEffects_;
            // The action gets each member itself, not the member's own UpdateEffect, so a member
            // that is a composite is passed as one object and its members are not visited. Null
            // members are skipped.
            for (const auto& member : members)
                if (member) updateAction(*member);
            break;
        }
        default:
            break;
    }
}

}  // namespace plyfold
