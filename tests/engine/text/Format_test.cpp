/*
 * Checks composite formatting, where numbered items in a text are replaced by formatted arguments.
 * The tests go from item syntax, alignment and brace escapes to malformed texts, then to a
 * caller's formatter that may take over an item, and last to the conversion of an argument to
 * double.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/text/Format.h"

using engine::BigInteger;
using engine::Format;
using engine::FormatArg;

namespace {

// Alignment applies after formatting: 7 under "00" becomes 07, and width -4 then pads it on the
// right to four characters. A positive width pads on the left.
TEST(Format, ItemsAlignmentsAndEscapes) {
    EXPECT_EQ(Format("{0} and {1}", 1, "x"), "1 and x");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0 , -4 :00}]", 7), "[07  ]");
    EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");  // counts characters, not bytes
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(Format("{{0}} }}{{"), "{0} }{");
    EXPECT_EQ(Format("{0:0}}}", 5), "5}");  // "}}" inside an item is a brace of its format
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0}|{1}|{2}", true, nullptr, 2.5f), "True||2.5");
    EXPECT_EQ(Format("{0:N0} coins", BigInteger::Pow(10, 7)), "10,000,000 coins");
    EXPECT_EQ(Format("{0:e2}", int64_t{12345}), "1.23e+004");
    EXPECT_EQ(Format("{0:hh\\:mm}", engine::TimeSpan(1, 2, 3)), "01:02");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", engine::DateTime(2024, 3, 1)), "2024-03-01");
    EXPECT_EQ(Format("{0}", engine::DateTime(2024, 3, 1, 10, 20, 30)), "03/01/2024 10:20:30");
}

TEST(Format, BadFormatsThrow) {
    // Two arguments are passed, so "{5}" and "{0}{2}" are well formed and fail only because their
    // argument does not exist.
    for (const char* bad : {"{", "}", "{0", "{0,", "{0:", "{a}", "{-1}", "{0,}", "{0,x}", "{0 x}", "x}y",
                            "{0:{}", "{5}", "{0}{2}"})
        EXPECT_THROW(Format(bad, 1, 2), engine::FormatException) << bad;
    EXPECT_THROW(Format("{0}"), engine::FormatException);
    // "D" takes integers only, so a double under it throws.
    EXPECT_THROW(Format("{0:D}", 1.5), engine::FormatException);
}

// Shouts texts under the format "U" and leaves everything else to the default formatting.
class ShoutingFormatter : public engine::ICustomFormatter {
public:
    // An empty optional means "not handled" and sends the item on to the default formatting, which
    // is why the number in the test below still becomes 03.
    std::optional<std::string> Format(std::string_view spec, const FormatArg& arg) const override {
        const auto* text = std::get_if<std::string>(&arg.value());
        if (spec != "U" || !text) return std::nullopt;
        std::string out = *text;
        // toupper is undefined for negative values other than EOF, and char may be signed, hence
        // the cast to unsigned char.
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
};

TEST(Format, CustomFormatterSeesEveryItemFirst) {
    ShoutingFormatter shouting;
    EXPECT_EQ(Format(&shouting, "{0:U} {1:00} {0}", "hey", 3), "HEY 03 hey");
    // The width applies to the custom formatter's result too.
    EXPECT_EQ(Format(&shouting, "[{0,5:U}]", "ab"), "[   AB]");
    EXPECT_EQ(Format(static_cast<const engine::ICustomFormatter*>(nullptr), "{0}", 1), "1");
}

TEST(Format, ArgumentsConvertToDouble) {
    EXPECT_EQ(FormatArg(3).ToDouble(), 3.0);
    EXPECT_EQ(FormatArg(0.25f).ToDouble(), 0.25);
    EXPECT_EQ(FormatArg(true).ToDouble(), 1.0);
    // Text is parsed, with spaces around it and an exponent allowed.
    EXPECT_EQ(FormatArg(" 1.5e2 ").ToDouble(), 150.0);
    EXPECT_EQ(FormatArg(BigInteger::Pow(10, 20)).ToDouble(), 1e20);
    EXPECT_THROW(FormatArg("abc").ToDouble(), engine::FormatException);
    EXPECT_THROW(FormatArg().ToDouble(), engine::FormatException);
    EXPECT_THROW(FormatArg(engine::TimeSpan::Zero).ToDouble(), engine::FormatException);
}

}  // namespace
