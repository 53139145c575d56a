/*
 * Rewrites the extensions in a format item into a form the engine's formatter understands,
 * adjusting the value to match. The subtraction comes first, so truncation works on its result,
 * and both end in one ordinary format call.
 */
#include "foundation/PlyfoldCustomStringFormatter.h"

#include "engine/core/Exception.h"
#include "engine/text/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace plyfold {

namespace {

constexpr std::string_view kOneMinus = "1MINUS:";
constexpr std::string_view kTruncatedPercent = "TRUNP";

// `what` must not be empty, or the search would never advance. It resumes behind the inserted
// text, so a replacement is not searched again.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The decimal count after "TRUNP": the whole rest of the format, blanks around it allowed.
int ParseCount(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string_view t = text.substr(b, e - b);
    // std::from_chars accepts a minus but no plus, so a leading plus is removed here. Trailing
    // characters and numbers too large for int are refused below.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    int n = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        throw engine::FormatException("Input string was not in a correct format.");
    return n;
}

}  // namespace

const PlyfoldCustomStringFormatter& PlyfoldCustomStringFormatter::Default() {
    static const PlyfoldCustomStringFormatter instance;
    return instance;
}

const engine::ICustomFormatter* PlyfoldCustomStringFormatter::GetFormat(const std::type_info& type) const {
    return type == typeid(engine::ICustomFormatter) ? this : nullptr;
}

std::optional<std::string> PlyfoldCustomStringFormatter::Format(std::string_view fmt,
                                                                const engine::FormatArg& arg) const {
    if (arg.IsNone()) return std::string();
    if (fmt.empty()) return arg.ToString();

    std::string format(fmt);
    engine::FormatArg value = arg;
    // The value is subtracted once, however often the marker occurs.
    if (format.find(kOneMinus) != std::string::npos) {
        ReplaceAll(format, kOneMinus, "");
        value = 1.0 - value.ToDouble();
    }
    if (size_t k = format.find(kTruncatedPercent); k != std::string::npos) {
        const int n = ParseCount(std::string_view(format).substr(k + kTruncatedPercent.size()));
        if (n < 0) throw engine::FormatException("The decimal count of TRUNP must not be negative.");
        if (n != 0) {
            format = format.substr(0, k) + "#." + std::string(static_cast<size_t>(n), '#') + "%";
            // The percent sign multiplies by 100, hence two more digits than n. For TRUNP1,
            // 0.12789 times 1000 is cut to 127 and becomes 0.127, shown as 12.7%.
            const double scale = std::pow(10.0, n + 2);
            value = std::trunc(value.ToDouble() * scale) / scale;
        } else {
            // The count stays in place, so TRUNP0 becomes P0 and the value is passed on without
            // truncation.
            ReplaceAll(format, kTruncatedPercent, "P");
        }
    }
    return engine::Format("{0:" + format + "}", value);
}

}  // namespace plyfold
