/*
 * Computes a whole-number attribute from double-valued effects. Each add or multiplier group is
 * combined in doubles first and cut to an integer once, so fractions within a group can still add
 * up, while the value passed between groups stays an integer.
 */
#include "economy/AttrInt.h"

#include "economy/AttributeArithmetic.h"

namespace plyfold {

void AttrInt::RecalculateAttributeValue() {
    int32_t v = CalculateBaseValue();
    ForEachEffectGroup([&v](AttributeEffectOperation op, auto&& members) {
        switch (op) {
            case AttributeEffectOperation::Add: {
                double sum = 0;
                members([&sum](const IAttributeEffect& e) { sum += e.Value(); });
                // Two adds of 0.5 raise the value by 1; truncated one by one they would add
                // nothing.
                v = AttributeArithmetic::Add(v, AttributeArithmetic::Trunc(sum));
                break;
            }
            case AttributeEffectOperation::AdditiveMultiplier: {
                double sum = 0;
                members([&sum](const IAttributeEffect& e) { sum += e.Value(); });
                // The factor itself is truncated: 1.5 multiplies by 1, 0.9 by 0.
                v = AttributeArithmetic::Multiply(v, AttributeArithmetic::Trunc(1 + sum));
                break;
            }
            case AttributeEffectOperation::CumulativeMultiplier: {
                double product = 1;
                members([&product](const IAttributeEffect& e) { product *= e.Value(); });
                // The product is truncated, not its members: two factors of 1.5 make 2.25 and so
                // multiply by 2.
                v = AttributeArithmetic::Multiply(v, AttributeArithmetic::Trunc(product));
                break;
            }
            case AttributeEffectOperation::Override:
                // Members are truncated individually and the last one stays.
                members([&v](const IAttributeEffect& e) { v = AttributeArithmetic::Trunc(e.Value()); });
                break;
            default:
                AttributeArithmetic::ThrowNotImplemented(op);
        }
    });
    SetValue(v);
}

std::string AttrInt::ToString() const { return std::to_string(Value()); }

}  // namespace plyfold
