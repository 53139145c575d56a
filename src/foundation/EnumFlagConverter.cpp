/*
 * Turns a JSON text of flag names into the 32-bit value of a flag enumeration. ReadJson cuts the
 * text at each "|" and hands the pieces to ParseMember, which reads a piece either as one number
 * or as a comma-separated list of names, and ORs the results. The target is written once, after
 * the last piece, so a text that fails halfway leaves no partial value. Both methods rely on
 * JsonReadContext::Fail not returning.
 */
#include "foundation/EnumFlagConverter.h"

#include "engine/json/Json.h"
#include "foundation/InvariantNumber.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace plyfold {

using namespace engine::json;

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// One part as the platform's enumeration parser reads it, ignoring case.
int64_t ParseMember(std::string_view part, const JsonEnumInfo& info, std::string_view typeName) {
    std::string_view text = Trim(part);
    if (text.empty())
        JsonReadContext::Fail("An empty flag name cannot be parsed.");
    // A leading digit or sign commits the whole part to being a number, so "3,Finger" is a format
    // error and not a mix of the two forms.
    if (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '+') {
        try {
            return InvariantNumber::ParseInt32(text);
        } catch (const std::exception& e) {
            JsonReadContext::Fail(e.what());
        }
    }
    int64_t bits = 0;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view name = Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        bool found = false;
        if (info.names) {
            const auto& names = *info.names();
            for (size_t i = 0; i < names.size() && !found; ++i) {
                if (EqualsIgnoreCase(names[i], name)) {
                    bits |= info.valueAt(i);
                    found = true;
                }
            }
        }
        // One unmatched name rejects the whole part, and the message quotes that part, not just
        // the name that failed.
        if (!found)
            JsonReadContext::Fail("Requested value '" + std::string(text) + "' was not found in '" + std::string(typeName) + "'.");
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return bits;
}

}  // namespace

bool EnumFlagConverter::CanConvert(const JsonType& type) const { return type.IsEnum() && type.Has<FlagsEnum>(); }

void EnumFlagConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext&) const {
    if (json.IsNull()) return;
    if (!json.IsString()) JsonReadContext::FailConversion(json, type.Name(), "A text of flag names was expected.");
    const JsonEnumInfo& info = *type.Enum();
    std::string_view text = json.GetString();
    int32_t value = 0;
    size_t start = 0;
    while (true) {
        // For "A|B" the first bar is at 1, so the second round starts at 2, finds no bar and takes
        // the rest. After a trailing bar, start equals the text's size, which substr accepts; the
        // empty part then fails in ParseMember.
        size_t bar = text.find('|', start);
        int64_t bits = ParseMember(text.substr(start, bar == std::string_view::npos ? text.npos : bar - start), info, type.Name());
        if (info.size != sizeof(int32_t) || !info.isSigned)
            JsonReadContext::Fail("The flags of '" + std::string(type.Name()) + "' are not 32 bits wide.");
        // With members worth 1 and 4, naming both gives 5; naming one twice changes nothing.
        value |= static_cast<int32_t>(bits);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    info.set(target, value);
}

}  // namespace plyfold
