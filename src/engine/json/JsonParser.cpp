#include "engine/json/JsonParser.h"

#include "engine/json/JsonDomBuilder.h"
#include "engine/json/JsonSerializationException.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace engine::json {

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

class ParseHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ParseHandler> {
public:
    ParseHandler(JsonArena* arena, int maxDepth) : builder_(arena, true), maxDepth_(maxDepth) {}

    bool Null() { return builder_.Null(), true; }
    bool Bool(bool b) { return builder_.Bool(b), true; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return builder_.Number({text, length}), true; }
    bool String(const char* text, rapidjson::SizeType length, bool) { return builder_.String({text, length}), true; }
    bool Key(const char* text, rapidjson::SizeType length, bool) { return builder_.Key({text, length}), true; }
    // A string read straight from the source text, which outlives the document being built.
    void SourceString(std::string_view text, bool isKey) {
        builder_.SourceText(text, JsonKind::String);
        (void)isKey;  // keys are strings too
    }
    bool StartObject() { return Enter() && (builder_.StartObject(), true); }
    bool EndObject(rapidjson::SizeType) { return builder_.EndObject(), true; }
    bool StartArray() { return Enter() && (builder_.StartArray(), true); }
    bool EndArray(rapidjson::SizeType) { return builder_.EndArray(), true; }

    bool TooDeep() const { return tooDeep_; }
    JsonValue Take() { return builder_.Take(); }

private:
    bool Enter() {
        if (static_cast<int>(builder_.Depth()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }

    JsonDomBuilder builder_;
    int maxDepth_;
    bool tooDeep_ = false;
};

}  // namespace

}  // namespace engine::json

namespace rapidjson {

// RapidJSON still converts each number to a double while it hands over the text, and refuses
// one beyond the double range, as a 400-digit amount is. This scan only checks the number
// grammar (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?) and hands over the text.
template <>
template <>
void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ParseNumber<engine::json::kParseFlags, MemoryStream,
                                                              engine::json::ParseHandler>(MemoryStream& is,
                                                                                         engine::json::ParseHandler& handler) {
    const char* const begin = is.src_;
    const char* const end = is.end_;
    const char* p = begin;
    auto digit = [&] { return p < end && *p >= '0' && *p <= '9'; };
    auto failAt = [&](ParseErrorCode code) {
        is.src_ = p;
        SetParseError(code, is.Tell());
    };
    if (p < end && *p == '-') ++p;
    if (p < end && *p == '0') {
        ++p;
    } else if (digit()) {
        while (digit()) ++p;
    } else {
        return failAt(kParseErrorValueInvalid);
    }
    if (p < end && *p == '.') {
        ++p;
        if (!digit()) return failAt(kParseErrorNumberMissFraction);
        while (digit()) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (!digit()) return failAt(kParseErrorNumberMissExponent);
        while (digit()) ++p;
    }
    const size_t start = is.Tell();
    is.src_ = p;
    if (static_cast<size_t>(p - begin) > 0xFFFFFFFFu) return SetParseError(kParseErrorNumberTooBig, start);
    if (!handler.RawNumber(begin, static_cast<SizeType>(p - begin), true)) SetParseError(kParseErrorTermination, start);
}

// Nearly every string of a save (ids, names, keys) holds no escape: those are found eight bytes at
// a time and handed over where they stand in the text, with no copy. Any other string (an escape,
// a control character, a NUL or the end of the text before the closing quote) goes to RapidJSON's
// own string parser from the opening quote, so its result and its errors stay the same. That
// parser is reached through a flag it does not read (comments are handled outside strings).
template <>
template <>
void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ParseString<engine::json::kParseFlags, MemoryStream,
                                                              engine::json::ParseHandler>(MemoryStream& is,
                                                                                         engine::json::ParseHandler& handler,
                                                                                         bool isKey) {
    static_assert((engine::json::kParseFlags & (kParseInsituFlag | kParseValidateEncodingFlag | kParseCommentsFlag)) == 0);
    const char* const begin = is.src_ + 1;  // after the opening quote
    const char* const end = is.end_;
    const char* p = begin;
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    auto special = [](unsigned char c) { return c == '"' || c == '\\' || c < 0x20; };
    while (end - p >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        const uint64_t quote = w ^ (kOnes * '"'), backslash = w ^ (kOnes * '\\');
        // A zero byte in `quote` or `backslash`, or a byte below 0x20 in `w`.
        const uint64_t hit = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | ((w - kOnes * 0x20) & ~w)) & kHigh;
        if (hit) break;
        p += 8;
    }
    while (p < end && !special(static_cast<unsigned char>(*p))) ++p;
    if (p == end || *p != '"') {
        ParseString<engine::json::kParseFlags | kParseCommentsFlag>(is, handler, isKey);
        return;
    }
    is.src_ = p + 1;
    handler.SourceString({begin, static_cast<size_t>(p - begin)}, isKey);
}

}  // namespace rapidjson

namespace engine::json {

JsonValue JsonParser::Parse(std::string_view text, int maxDepth) { return Parse(text, nullptr, maxDepth); }

JsonValue JsonParser::Parse(std::string_view text, JsonArena& arena, int maxDepth) { return Parse(text, &arena, maxDepth); }

JsonValue JsonParser::Parse(std::string_view text, JsonArena* arena, int maxDepth) {
    // MemoryStream stops at the end of the view (the text need not end in a NUL); it reports a
    // NUL byte as the end, so one inside the text is caught below.
    rapidjson::MemoryStream stream(text.data(), text.size());
    ParseHandler handler(arena, maxDepth);
    rapidjson::Reader reader;
    rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, handler);
    if (result.IsError()) {
        size_t offset = result.Offset();
        if (handler.TooDeep())
            throw JsonReaderException("Invalid JSON: nested deeper than the maximum depth of " + std::to_string(maxDepth) +
                                          ". Offset " + std::to_string(offset) + ".",
                                      offset);
        throw JsonReaderException(std::string("Invalid JSON: ") + rapidjson::GetParseError_En(result.Code()) + " Offset " +
                                      std::to_string(offset) + ".",
                                  offset);
    }
    if (stream.Tell() != text.size())
        throw JsonReaderException("Invalid JSON: The document root must not be followed by other values. Offset " +
                                      std::to_string(stream.Tell()) + ".",
                                  stream.Tell());
    return handler.Take();
}

}  // namespace engine::json
