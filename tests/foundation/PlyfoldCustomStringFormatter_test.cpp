/*
 * Checks a format provider that adds truncated percentages (TRUNP with a digit count) and a
 * one-minus step (1MINUS) to the engine's composite formatting. Text goes through engine::Format,
 * which is handed the shared default formatter, and specifications without these extensions keep
 * their standard result. Malformed specifications and unsuitable values must surface as
 * FormatException.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/text/Format.h"
#include "foundation/PlyfoldCustomStringFormatter.h"

using plyfold::PlyfoldCustomStringFormatter;

namespace {

std::string Research(std::string_view format, const engine::FormatArg& value) {
    return engine::Format(&PlyfoldCustomStringFormatter::Default(), format, value);
}

TEST(PlyfoldCustomStringFormatter, TruncatedPercentAndOneMinus) {
    // The one-minus step runs first and hands its result to the rest of the specification: 1 -
    // 0.2345 = 0.7655, or 76.55 %, which TRUNP1 cuts to 76.5%.
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"{0:TRUNP2}", 0.123456, "12.34%"},  // 12.3456 truncated, not rounded
        {"{0:TRUNP1}", 0.1299, "12.9%"},
        {"{0:TRUNP2}", 0.5, "50%"},        // no trailing zeros
        {"{0:TRUNP2}", 0.001234, ".12%"},  // no zero before the point under 1 %
        {"{0:TRUNP0}", 0.5, "50 %"},       // the standard percent format
        {"{0:TRUNP0}", 0.1256, "13 %"},    // which rounds
        {"{0:1MINUS:TRUNP1}", 0.2345, "76.5%"},
        {"{0:1MINUS:TRUNP0}", 0.25, "75 %"},
        {"{0:1MINUS:0.00}", 0.25, "0.75"},
        {"{0:'up to 'TRUNP1}", 0.1234, "up to 12.3%"},
        {"+{0:TRUNP1} income", 0.05, "+5% income"},
        {"{0:0.0}", 0.25, "0.3"},  // formats without extensions pass through
        {"{0}", 0.25, "0.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(Research(c.format, c.value), c.expected) << c.format;
    EXPECT_EQ(Research("{0:TRUNP1}", "0.5"), "50%");  // numeric text converts
    // A null value prints as nothing, without even a percent sign.
    EXPECT_EQ(Research("[{0:TRUNP1}]", nullptr), "[]");
    EXPECT_EQ(engine::Format(&PlyfoldCustomStringFormatter::Default(), "{0:TRUNP1} / {1}", 0.1234, "x"),
              "12.3% / x");
}

TEST(PlyfoldCustomStringFormatter, FormattingErrorsGetThrough) {
    // The digit count is required and must be a non-negative number. The one-minus cases below
    // fail for another reason, as their values cannot be taken as numbers.
    EXPECT_THROW(Research("{0:TRUNP}", 0.5), engine::FormatException);
    EXPECT_THROW(Research("{0:TRUNPx}", 0.5), engine::FormatException);
    EXPECT_THROW(Research("{0:TRUNP-1}", 0.5), engine::FormatException);
    EXPECT_THROW(Research("{0:1MINUS:0.0}", "abc"), engine::FormatException);
    EXPECT_THROW(Research("{0:1MINUS:0.0}", engine::TimeSpan::Zero), engine::FormatException);
}

TEST(PlyfoldCustomStringFormatter, GetFormatAnswersOnlyForTheCustomFormatterInterface) {
    const auto& formatter = PlyfoldCustomStringFormatter::Default();
    EXPECT_EQ(formatter.GetFormat(typeid(engine::ICustomFormatter)), &formatter);
    EXPECT_EQ(formatter.GetFormat(typeid(int)), nullptr);
    // Default returns the same object each time, so its address can be compared.
    EXPECT_EQ(&PlyfoldCustomStringFormatter::Default(), &formatter);
}

}  // namespace
