/*
 * Checks how single JSON values are read and written: big and fixed-size integers, floating-point
 * numbers, bools, strings and enums. Many checks go through Reads and Rejects, which deserialize
 * one text and turn the outcome into a bool, so that valid and invalid input can be listed side by
 * side. Amount and Numbers put values into an object for the checks on exact output text and on
 * round trips. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "engine/json/Json.h"

#include <cmath>
#include <limits>

using namespace engine::json;
using engine::BigInteger;
using jsontest::Mood;
using jsontest::Plain;

namespace {

struct Amount {
    BigInteger value;
    template <class V>
    void Fields(V& v) {
        v.Field("value", value);
    }
};

struct Numbers {
    double d = 0;
    float f = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("d", d);
        v.Field("f", f);
    }
};

// A value that differs and a text that is refused both give false, so a failed check does not tell
// which it was. Other exception types are not caught and fail the test by themselves.
template <class T>
bool Reads(const std::string& json, T expected) {
    try {
        return Deserialize<T>(json) == expected;
    } catch (const JsonSerializationException&) {
        return false;
    }
}

template <class T>
bool Rejects(const std::string& json) {
    try {
        Deserialize<T>(json);
        return false;
    } catch (const JsonSerializationException&) {
        return true;
    }
}

}  // namespace

TEST(JsonScalars, BigIntegersKeepEveryDigitAsNumbersOrStrings) {
    // 7^473 has 400 digits because 473 * log10(7) is about 399.7; no built-in integer or double
    // could carry it through exactly.
    BigInteger big = BigInteger::Pow(7, 473);  // 400 digits
    ASSERT_EQ(big.DecimalDigitCount(), 400u);
    Amount a{-big};
    std::string number = Serialize(a);
    EXPECT_EQ(number, R"({"value":-)" + big.ToString() + "}");
    EXPECT_EQ(Deserialize<Amount>(number).value, -big);

    JsonSettings strings;
    strings.bigIntegerForm = JsonBigIntegerForm::String;
    std::string text = Serialize(a, strings);
    EXPECT_EQ(text, R"({"value":"-)" + big.ToString() + "\"}");
    EXPECT_EQ(Deserialize<Amount>(text).value, -big);
    EXPECT_EQ(Deserialize<Amount>(R"({"value":"+12"})").value, BigInteger(12));

    // Reading accepts only the forms the settings allow.
    JsonSettings onlyStrings;
    onlyStrings.bigIntegerFromNumber = false;
    EXPECT_THROW(Deserialize<Amount>(number, onlyStrings), JsonSerializationException);
    EXPECT_EQ(Deserialize<Amount>(text, onlyStrings).value, -big);
    JsonSettings onlyNumbers;
    onlyNumbers.bigIntegerFromString = false;
    EXPECT_THROW(Deserialize<Amount>(text, onlyNumbers), JsonSerializationException);

    // 1e3 is a whole number, yet a big integer must be written out in plain digits, so the
    // exponent form is refused along with the fraction.
    for (const char* bad : {R"({"value":1.5})", R"({"value":1e3})", R"({"value":"12a"})", R"({"value":""})",
                            R"({"value":null})", R"({"value":[1]})"})
        EXPECT_TRUE(Rejects<Amount>(bad)) << bad;
}

TEST(JsonScalars, IntegersAreRangeChecked) {
    EXPECT_TRUE(Reads<int8_t>("-128", -128));
    EXPECT_TRUE(Rejects<int8_t>("-129"));
    EXPECT_TRUE(Reads<uint8_t>("255", 255));
    EXPECT_TRUE(Rejects<uint8_t>("256"));
    EXPECT_TRUE(Rejects<uint8_t>("-1"));
    // A minus sign alone is no reason for refusal: -0 is within the unsigned range, -1 is not.
    EXPECT_TRUE(Reads<uint8_t>("-0", 0));
    EXPECT_TRUE(Reads<int>("2147483647", 2147483647));
    EXPECT_TRUE(Rejects<int>("2147483648"));
    EXPECT_TRUE(Reads<int64_t>("-9223372036854775808", std::numeric_limits<int64_t>::min()));
    EXPECT_TRUE(Rejects<int64_t>("9223372036854775808"));
    EXPECT_TRUE(Reads<uint64_t>("18446744073709551615", std::numeric_limits<uint64_t>::max()));
    EXPECT_TRUE(Rejects<uint64_t>("18446744073709551616"));
    EXPECT_TRUE(Rejects<int>("1" + std::string(300, '0')));
    EXPECT_TRUE(Reads<int>("\"-17\"", -17));  // integer text in a string
    for (const char* bad : {"1.0", "1e2", "true", "null", "\"\"", "\" 1\"", "[1]", "{}"}) EXPECT_TRUE(Rejects<int>(bad)) << bad;

    try {
        // 40000 is above the int16_t maximum of 32767. The message has to quote the number and
        // speak of the range.
        Deserialize<int16_t>("40000");
        FAIL();
    } catch (const JsonSerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("40000"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("range"), std::string::npos) << e.what();
    }
}

TEST(JsonScalars, FloatingValuesReadBackExactly) {
    const double doubles[] = {0.1, 1.0 / 3, 1e300, 5e-324, -0.0, 123456789012345678.0, 2.5, 1e21};
    for (double d : doubles) {
        Numbers n{d, static_cast<float>(d)};
        Numbers back = Deserialize<Numbers>(Serialize(n));
        // -0.0 == 0.0 is true, so a lost sign would pass the comparison below; the sign bit is
        // compared on its own.
        EXPECT_EQ(std::signbit(back.d), std::signbit(d));
        EXPECT_EQ(back.d, d) << Serialize(n);
        EXPECT_EQ(back.f, static_cast<float>(d)) << Serialize(n);
    }
    // The float is written with the digits a float needs, 0.1, not with those of its value as a
    // double, 0.10000000149011612.
    EXPECT_EQ(Serialize(Numbers{1.0, 0.1f}), R"({"d":1.0,"f":0.1})");
    EXPECT_EQ(Serialize(Numbers{1e22, 2.5f}), R"({"d":1e+22,"f":2.5})");
    EXPECT_TRUE(Reads<double>("\"2.25\"", 2.25));
    EXPECT_TRUE(Reads<double>("1e-400", 0.0));  // below the range: zero
    EXPECT_TRUE(Rejects<double>("1e400"));      // above it: an error
    // 1e39 would fit a double but is above the float maximum of about 3.4e38.
    EXPECT_TRUE(Rejects<float>("1e39"));
    EXPECT_TRUE(Rejects<double>("\"inf\""));
    EXPECT_TRUE(Rejects<double>("\"1.\""));
}

TEST(JsonScalars, NaNAndInfinitiesAreStrings) {
    const double inf = std::numeric_limits<double>::infinity();
    Numbers n{std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
    std::string text = Serialize(n);
    EXPECT_EQ(text, R"({"d":"NaN","f":"-Infinity"})");
    Numbers back = Deserialize<Numbers>(text);
    EXPECT_TRUE(std::isnan(back.d));
    EXPECT_EQ(back.f, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(FieldsEqual(n, back));  // NaN equals NaN field by field
    EXPECT_EQ(Serialize(inf), "\"Infinity\"");
    EXPECT_TRUE(Reads<double>("\"Infinity\"", inf));
}

TEST(JsonScalars, BoolsStringsAndEnums) {
    EXPECT_TRUE(Reads<bool>("\"True\"", true));
    EXPECT_TRUE(Reads<bool>("\"false\"", false));
    EXPECT_TRUE(Reads<bool>("0", false));
    EXPECT_TRUE(Reads<bool>("2", true));
    EXPECT_TRUE(Rejects<bool>("\"yes\""));
    EXPECT_TRUE(Rejects<bool>("null"));

    // A number read into a string keeps its source text, so the trailing zero of 12.50 survives.
    EXPECT_TRUE(Reads<std::string>("12.50", std::string("12.50")));
    EXPECT_TRUE(Reads<std::string>("true", std::string("True")));
    EXPECT_TRUE(Reads<std::string>("null", std::string()));
    EXPECT_TRUE(Rejects<std::string>("{}"));
    EXPECT_EQ(Serialize(std::string("a\"b\\c\n\x01/\xc3\xa9")), "\"a\\\"b\\\\c\\n\\u0001/\xc3\xa9\"");
    // The length 6 is needed: without it the string would end at the zero byte, after three
    // characters.
    EXPECT_TRUE(Reads<std::string>(Serialize(std::string("nul\0in", 6)), std::string("nul\0in", 6)));

    EXPECT_EQ(Serialize(Mood::Sleepy), "5");
    EXPECT_TRUE(Reads<Mood>("5", Mood::Sleepy));
    EXPECT_TRUE(Reads<Mood>("3", static_cast<Mood>(3)));  // any value of the underlying type
    EXPECT_TRUE(Reads<Mood>("\"Happy\"", Mood::Happy));
    EXPECT_TRUE(Reads<Mood>("\"sleepy\"", Mood::Sleepy));
    EXPECT_TRUE(Rejects<Mood>("\"Angry\""));
    EXPECT_TRUE(Reads<Plain>("1", Plain::B));
    EXPECT_TRUE(Rejects<Plain>("256"));
    EXPECT_TRUE(Rejects<Plain>("\"B\""));  // not described: numbers only
}
