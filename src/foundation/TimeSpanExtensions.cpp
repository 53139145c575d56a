#include "foundation/TimeSpanExtensions.h"

namespace plyfold {

std::string TimeSpanExtensions::ToShortString(engine::TimeSpan span, std::string_view, std::string_view) {
    return span.TotalDays() > 0 ? span.ToString() : std::string();
}

}  // namespace plyfold
