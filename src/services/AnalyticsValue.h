#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plyfold {

// A parameter value as the service library takes it: any of the kinds an event may carry. The
// event-analytics provider takes texts and numbers only; the social provider takes every kind.
using AnalyticsValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;
// Parameters in the order the sender gave them, each key once (they come from a map).
using AnalyticsObjectParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using AnalyticsTextParameters = std::vector<std::pair<std::string, std::string>>;

// The value's text as the providers write it: strings unchanged, numbers in the invariant form
// (1.5, 1E+15), booleans "True" and "False".
std::string AnalyticsValueText(const AnalyticsValue& value);
// The name of the value's kind in warnings ("String", "Int32", "Int64", "Single", "Double",
// "Boolean").
const char* AnalyticsValueTypeName(const AnalyticsValue& value);

}  // namespace plyfold
