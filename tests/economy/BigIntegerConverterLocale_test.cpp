/*
 * Checks that reading and printing big amounts does not depend on the global C++ locale. A number
 * format with a decimal comma is put in place, amounts are read as text and through JSON, and the
 * former locale returns at the end of the scope.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "economy/BigIntegerConverter.h"
#include "economy/BigIntegerWrapper.h"
#include "engine/json/Json.h"

#include <locale>
#include <optional>
#include <string>

using engine::BigInteger;

namespace {

// A number format with a decimal comma and a point between thousands.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit, asks for groups of three.
    std::string do_grouping() const override { return "\3"; }
};

struct Record {
    plyfold::BigIntegerWrapper amount;
    template <class V>
    void Fields(V& v) {
        v.Field("amount", amount);
    }
};

// std::locale::global returns the locale it replaces, which is kept for the destructor to put
// back, even when a test ends early. Copies are ruled out because each would restore it again.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(previous_); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale previous_;
};

}  // namespace

// Configured amounts mean the same on every device, whatever its number format.
TEST(BigIntegerConverterLocale, ParsesTheSameUnderADecimalCommaLocale) {
    // The new locale owns the facet and deletes it.
    GlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimals));
    using plyfold::BigIntegerConverter;
    EXPECT_EQ(BigIntegerConverter::ParseText("1.5e3"), BigInteger(1500));
    EXPECT_EQ(BigIntegerConverter::ParseText("-2500e-2"), BigInteger(-25));
    EXPECT_EQ(BigIntegerConverter::ParseText("1,5"), std::nullopt);
    EXPECT_EQ(BigIntegerConverter::ParseText("1.000"), BigInteger(1)) << "a point is never a group separator";

    const auto& settings = plyfold::GameJsonSerializationSettings::GameConfigJsonSerializationSettings();
    EXPECT_EQ(engine::json::Deserialize<Record>(R"({"amount":1e3})", settings).amount.Value(), BigInteger(1000));
    EXPECT_EQ(engine::json::Deserialize<Record>(R"({"amount":"12.5"})", settings).amount.Value(), BigInteger(0));
    // Following the locale would print -1.234.567.
    EXPECT_EQ(plyfold::BigIntegerWrapper(BigInteger(-1234567)).ToString(), "-1234567");
}
