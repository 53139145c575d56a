/*
 * Folds the effects into the base amount one operation group at a time, in the order
 * ForEachEffectGroup delivers them, and publishes the result once at the end. Adds stay in big
 * integers throughout; only the multipliers are gathered as doubles.
 */
#include "economy/AttrBigInt.h"

#include "economy/AttributeArithmetic.h"
#include "foundation/NumberUtil.h"

namespace plyfold {

void AttrBigInt::RecalculateAttributeValue() {
    engine::BigInteger v = CalculateBaseValue();
    ForEachEffectGroup([&v](AttributeEffectOperation op, auto&& members) {
        switch (op) {
            case AttributeEffectOperation::Add: {
                engine::BigInteger sum;
                members([&sum](const IAttributeEffect& e) { sum += e.BigIntValue(); });
                v += sum;
                break;
            }
            case AttributeEffectOperation::AdditiveMultiplier: {
                double sum = 0;
                members([&sum](const IAttributeEffect& e) { sum += e.Value(); });
                // Members are increments on a shared factor: 0.5 and 0.25 scale 1000 by 1.75 to
                // 1750.
                v = NumberUtil::Scale(v, 1 + sum);
                break;
            }
            case AttributeEffectOperation::CumulativeMultiplier: {
                double product = 1;
                members([&product](const IAttributeEffect& e) { product *= e.Value(); });
                // Scaling once by the product truncates once: 5 with two factors of 1.5 gives 11,
                // where scaling step by step would give 10.
                v = NumberUtil::Scale(v, product);
                break;
            }
            case AttributeEffectOperation::Override:
                // Each member overwrites the one before, so the last one decides.
                members([&v](const IAttributeEffect& e) { v = e.BigIntValue(); });
                break;
            default:
                AttributeArithmetic::ThrowNotImplemented(op);
        }
    });
    SetValue(std::move(v));
}

std::string AttrBigInt::ToString() const { return NumberUtil::ToFriendlyString(Value()); }

}  // namespace plyfold
