/*
 * Gives an AnalyticsValue's text and the name of its kind, choosing by the alternative the variant
 * holds.
 */
#include "services/AnalyticsValue.h"

#include "foundation/InvariantNumber.h"

namespace plyfold {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    struct Text {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return InvariantNumber::ToText(v); }
        std::string operator()(double v) const { return InvariantNumber::ToText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Text{}, value);
}

const char* AnalyticsValueTypeName(const AnalyticsValue& value) {
    // Must follow the order of the alternatives in AnalyticsValue, as index() picks the name: an
    // int64_t is the third, index 2, so Int64.
    static constexpr const char* names[] = {"String", "Int32", "Int64", "Single", "Double", "Boolean"};
    return names[value.index()];
}

}  // namespace plyfold
