/*
 * Computes a floating-point attribute by running the base value through each effect group in turn.
 * The running value stays local until SetValue, so an operation that throws leaves the published
 * value as it was.
 */
#include "economy/AttrDouble.h"

#include "economy/AttributeArithmetic.h"
#include "foundation/InvariantNumber.h"

namespace plyfold {

void AttrDouble::RecalculateAttributeValue() {
    double v = CalculateBaseValue();
    ForEachEffectGroup([&v](AttributeEffectOperation op, auto&& members) {
        switch (op) {
            case AttributeEffectOperation::Add: {
                double sum = 0;
                members([&sum](const IAttributeEffect& e) { sum += e.Value(); });
                v += sum;
                break;
            }
            case AttributeEffectOperation::AdditiveMultiplier: {
                double sum = 0;
                members([&sum](const IAttributeEffect& e) { sum += e.Value(); });
                // The increments are summed before they act: two members of 0.5 double the value.
                v *= 1 + sum;
                break;
            }
            case AttributeEffectOperation::CumulativeMultiplier: {
                double product = 1;
                members([&product](const IAttributeEffect& e) { product *= e.Value(); });
                // Here each member is a whole factor: two members of 0.5 leave a quarter, and a
                // single 0 wipes out the value.
                v *= product;
                break;
            }
            case AttributeEffectOperation::Override:
                // The last member wins, and whatever earlier groups computed is discarded.
                members([&v](const IAttributeEffect& e) { v = e.Value(); });
                break;
            default:
                AttributeArithmetic::ThrowNotImplemented(op);
        }
    });
    SetValue(v);
}

std::string AttrDouble::ToString() const { return InvariantNumber::ToText(Value()); }

}  // namespace plyfold
