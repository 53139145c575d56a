/*
 * Checks the parser and the JsonValue tree it builds, mostly by parsing a text, writing it back
 * with ToText and comparing. Numbers keep their source text and members keep their order, which is
 * what makes exact round trips possible. Rejected input is checked by the offset the exception
 * carries. The last tests cover ownership: values parsed on an arena borrow from it and from the
 * text, while copies must stand alone.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonParser.h"
#include "engine/json/JsonSerializationException.h"
#include "engine/json/JsonValue.h"

#include <string>
#include <vector>

using engine::json::JsonFormatting;
using engine::json::JsonKind;
using engine::json::JsonParser;
using engine::json::JsonReaderException;
using engine::json::JsonValue;

TEST(JsonParser, KeepsNumberTextAndMemberOrder) {
    // 400 digits fit no built-in number type, so the value survives only if the parser keeps the
    // text rather than converting it.
    std::string digits(400, '7');
    JsonValue v = JsonParser::Parse(R"({"z":1,"a":)" + digits + R"(,"m":[-0.5e-3,true,null,"x\u00e9\n"],"a":2})");
    ASSERT_TRUE(v.IsObject());
    auto members = v.Members();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].Name(), "z");
    EXPECT_EQ(members[1].Name(), "a");
    EXPECT_EQ(members[1].value.NumberText(), digits);
    EXPECT_EQ(members[3].Name(), "a");  // repeated names are kept as they stand
    const JsonValue* m = v.Find("m");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Size(), 4u);
    EXPECT_EQ(m->Elements()[0].NumberText(), "-0.5e-3");
    EXPECT_TRUE(m->Elements()[1].GetBool());
    EXPECT_TRUE(m->Elements()[2].IsNull());
    EXPECT_EQ(m->Elements()[3].GetString(), "x\xc3\xa9\n");
    EXPECT_EQ(v.Find("a")->NumberText(), digits);  // the first one
}

TEST(JsonParser, TextRoundTripsExactly) {
    const std::string text =
        R"({"a":[1,2.50,-3e+7,{"b":{}},[]],"long string that does not fit inline":"and neither does this value","e":"\"\\\u0001"})";
    JsonValue v = JsonParser::Parse(text);
    EXPECT_EQ(v.ToText(), text);
    JsonValue copy = v;
    EXPECT_EQ(copy, v);
    // Indentation is only layout, so parsing the indented text must give an equal tree.
    EXPECT_EQ(JsonParser::Parse(v.ToText(JsonFormatting::Indented)), v);
    EXPECT_EQ(JsonParser::Parse("[1, 2]").ToText(JsonFormatting::Indented), "[\n  1,\n  2\n]");
}

TEST(JsonParser, RejectsWhatIsNotStrictJsonWithTheOffset) {
    // The offset counts bytes from 0 and points at the first byte that cannot be accepted, or at
    // the end of the text if it breaks off. In {"a":1,} the closing brace at 7 is wrong, because a
    // member must follow the comma; "abc without its closing quote fails at 4, its length.
    struct Case {
        std::string text;
        size_t offset;
    };
    const Case cases[] = {
        {"", 0},
        {"{\"a\":1,}", 7},
        {"[1 2]", 3},
        {"{\"a\" 1}", 5},
        {"NaN", 0},
        {"[1] x", 4},
        {std::string("[1]\0[2]", 7), 3},  // a NUL byte does not end the text early
        {"// c\n1", 0},
        {"\"abc", 4},
        {"01", 1},
    };
    for (const Case& c : cases) {
        try {
            JsonParser::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonReaderException& e) {
            EXPECT_EQ(e.Offset(), c.offset) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("Offset " + std::to_string(c.offset)), std::string::npos) << e.what();
        }
    }
}

TEST(JsonParser, LimitsDepthWithoutRecursing) {
    // The limit is inclusive: 128 open containers are accepted by default and the 129th is
    // refused. A second argument replaces the default.
    EXPECT_NO_THROW(JsonParser::Parse(std::string(128, '[') + std::string(128, ']')));
    EXPECT_THROW(JsonParser::Parse(std::string(129, '[') + std::string(129, ']')), JsonReaderException);
    EXPECT_NO_THROW(JsonParser::Parse(std::string(5, '[') + std::string(5, ']'), 5));
    // Objects and arrays count alike: two objects and two arrays are open at the innermost point,
    // which makes 4 against a limit of 3.
    EXPECT_THROW(JsonParser::Parse(R"({"a":{"b":[[]]}})", 3), JsonReaderException);

    const size_t deep = 100000;
    std::string text(deep, '[');
    text += std::string(deep, ']');
    try {
        JsonParser::Parse(text);
        FAIL() << "a 100,000-deep array was accepted";
    } catch (const JsonReaderException& e) {
        // Offset 128 is the 129th bracket, counting from 0, so parsing stops at the first level
        // too many and not after reading all 100,000.
        EXPECT_EQ(e.Offset(), 128u);
        EXPECT_NE(std::string(e.what()).find("maximum depth of 128"), std::string::npos) << e.what();
    }
    // Unbalanced, so the reader never reaches the end either.
    EXPECT_THROW(JsonParser::Parse(std::string(deep, '{')), JsonReaderException);
}

TEST(JsonValue, BuildsAndCopiesValues) {
    JsonValue o = JsonValue::Object();
    for (int i = 0; i < 20; ++i) o.AddMember("member number " + std::to_string(i), JsonValue::Number(std::to_string(i)));
    JsonValue a = JsonValue::Array();
    a.Append(std::move(o));
    a.Append(JsonValue::String("short"));
    a.Append(JsonValue::Boolean(false));
    a.Append(JsonValue());
    JsonValue b = a;
    EXPECT_EQ(a, b);
    // Changing b must not show through in a, so the copy has to be deep.
    b.Elements()[1] = JsonValue::String("changed");
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.Elements()[0].Find("member number 19")->NumberText(), "19");
    EXPECT_EQ(a.Elements()[0].Find("missing"), nullptr);
    EXPECT_EQ(JsonParser::Parse(a.ToText()), a);
    // Number takes text and checks it against the JSON grammar: a dot needs digits after it and a
    // leading plus is not allowed.
    EXPECT_THROW(JsonValue::Number("1."), engine::ArgumentException);
    EXPECT_THROW(JsonValue::Number("+1"), engine::ArgumentException);
    EXPECT_EQ(JsonValue::Number("1e5").Kind(), JsonKind::Number);
}

TEST(JsonValue, TakesAPartOfItselfSafely) {
    JsonValue v = JsonParser::Parse(R"([{"a":["a long string that lives on the heap"]},2])");
    // The source lies inside the tree that v owns, so the assignment must take the part out before
    // it releases the old contents. Otherwise it would read freed memory. The steps go from the
    // array to its object, then to the inner array, then to the string.
    v = std::move(v.Elements()[0]);
    v = std::move(v.Members()[0].value);
    v = JsonValue(v.Elements()[0]);
    EXPECT_EQ(v.GetString(), "a long string that lives on the heap");
}

// Strings without escapes are taken from the text in words of eight bytes, the rest by the
// general string parser: around every word boundary, both must give the same values and the
// same errors, with and without an arena.
TEST(JsonParser, ReadsStringsAlikeAroundWordBoundariesWithOrWithoutAnArena) {
    std::vector<std::string> texts;
    // Lengths 0 to 20 put the special part before, on and after the boundaries at 8 and 16 bytes.
    // With seven specials in three shapes plus one NUL case, that makes 21 * 22 = 462 texts.
    for (size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, 'a');
        for (const char* special : {"", "\\n", "\\\"", "\\u00e9", "\x01", "\x7f", "\xc3\xa9"}) {
            texts.push_back("[\"" + plain + special + "\"]");
            texts.push_back("{\"" + plain + special + "\":\"" + special + plain + "\"}");
            texts.push_back("[\"" + plain + special);  // no closing quote
        }
        // The NUL case needs an explicit length of 4 (NUL, x, quote, bracket), since a plain C
        // string would end at the NUL. That is also why it is not in the list of specials.
        texts.push_back(std::string("[\"") + plain + std::string("\0x\"]", 4));
    }
    for (const std::string& text : texts) {
        std::string plainResult, arenaResult;
        try {
            plainResult = JsonParser::Parse(text).ToText();
        } catch (const JsonReaderException& e) {
            plainResult = std::string("error: ") + e.what();
        }
        try {
            // The arena is declared before the parse and lives until ToText has produced its own
            // string.
            engine::json::JsonArena arena;
            arenaResult = JsonParser::Parse(text, arena).ToText();
        } catch (const JsonReaderException& e) {
            arenaResult = std::string("error: ") + e.what();
        }
        EXPECT_EQ(plainResult, arenaResult) << text;
        const bool closed = text.back() == ']' || text.back() == '}';
        // Errors are expected for an unclosed string and for raw bytes 0x01 and NUL, which JSON
        // requires to be escaped. 0x7f and UTF-8 bytes may stand as they are.
        if (!closed || text.find('\x01') != std::string::npos || text.find('\0') != std::string::npos)
            EXPECT_EQ(plainResult.rfind("error: ", 0), 0u) << text;
        else
            EXPECT_EQ(plainResult.rfind("error: ", 0), std::string::npos) << text << ": " << plainResult;
    }
}

// A value parsed on an arena borrows the text and the arena; a copy of it is its own and stays
// whole after both are gone (the sanitizer build checks the reads).
TEST(JsonParser, CopiesOfArenaValuesOutliveTheArenaAndTheText) {
    // Declared outside the block so that both are read after the arena and the text have been
    // destroyed.
    JsonValue copy, grown;
    {
        std::string text = R"({"a long member name":["a string longer than inline",[1,2],{"k":"v"}],"n":123456789012345678901})";
        engine::json::JsonArena arena;
        const JsonValue parsed = JsonParser::Parse(text, arena);
        copy = parsed;
        grown = parsed.Members()[0].value;
        // Overwriting the text at the same length exposes a copy that still points into it: its
        // strings would turn into x's.
        text.assign(text.size(), 'x');
    }
    // Appending makes the copied array grow after its arena is gone, so it must have storage of
    // its own.
    grown.Append(JsonValue::String("appended to a copy"));
    EXPECT_EQ(copy.ToText(), R"({"a long member name":["a string longer than inline",[1,2],{"k":"v"}],"n":123456789012345678901})");
    EXPECT_EQ(grown.ToText(), R"(["a string longer than inline",[1,2],{"k":"v"},"appended to a copy"])");
}
