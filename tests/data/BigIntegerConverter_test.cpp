/*
 * Checks how big integers are stored as bytes, parsed from text and passed through JSON. The
 * wrapper holds the bytes and decodes them when read, while the converter writes them as Base64
 * and accepts number text on reading. Values that cannot be read become zero without disturbing
 * the fields that follow.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "economy/BigIntegerConverter.h"
#include "economy/BigIntegerWrapper.h"
#include "engine/json/Json.h"
#include "services/SorrelUtils.h"

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::BigIntegerConverter;
using plyfold::BigIntegerWrapper;

namespace {

// The plain field after the big integer shows whether the reader is still at the right place once
// a bad value has been handled.
struct FormulaRecord {
    BigIntegerWrapper startCoin;
    int after = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("startCoin", startCoin);
        v.Field("after", after);
    }
};

const engine::json::JsonSettings& Config() { return plyfold::GameJsonSerializationSettings::GameConfigJsonSerializationSettings(); }

}  // namespace

TEST(BigIntegerWrapper, StoresMinimalTwosComplementLittleEndian) {
    struct Case {
        BigInteger value;
        std::vector<uint8_t> bytes;
    };
    // The top bit of the last byte is the sign. 128 therefore needs an extra 0x00, since 0x80
    // alone means -128, and -129 is 0xFF7F, stored low byte first as 7F FF. 1,000,000 is 0x0F4240.
    const Case cases[] = {
        {BigInteger(0), {0x00}},
        {BigInteger(127), {0x7F}},
        {BigInteger(128), {0x80, 0x00}},
        {BigInteger(256), {0x00, 0x01}},
        {BigInteger(-1), {0xFF}},
        {BigInteger(-128), {0x80}},
        {BigInteger(-129), {0x7F, 0xFF}},
        {BigInteger(-256), {0x00, 0xFF}},
        {BigInteger(1'000'000), {0x40, 0x42, 0x0F}},
        {BigInteger::Pow(BigInteger(2), 64), {0, 0, 0, 0, 0, 0, 0, 0, 0x01}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigIntegerWrapper::ToBytes(c.value), c.bytes) << c.value.ToString();
        EXPECT_EQ(BigIntegerWrapper::FromBytes(c.bytes), c.value) << c.value.ToString();
    }
    // A negative number of 125 bytes, far beyond the built-in integer types.
    BigInteger huge = -BigInteger::Pow(BigInteger(10), 300) + BigInteger(7);
    EXPECT_EQ(BigIntegerWrapper::FromBytes(BigIntegerWrapper::ToBytes(huge)), huge);
}

TEST(BigIntegerWrapper, DecodesOnFirstReadAndKeepsIt) {
    BigIntegerWrapper wrapper;
    EXPECT_EQ(wrapper.Value(), BigInteger(0));
    wrapper.bytes = {0x2A};  // an empty list was not kept: it is looked at again
    EXPECT_EQ(wrapper.Value(), BigInteger(42));
    // The value has been decoded by now, so new bytes are not looked at and 42 stays. Bytes have
    // to be set before the first read that finds them.
    wrapper.bytes = {0x01};
    EXPECT_EQ(static_cast<BigInteger>(wrapper), BigInteger(42));
}

TEST(BigIntegerConverter, ParsesSignDecimalPointAndExponent) {
    struct Case {
        const char* text;
        const char* expected;  // null: no integer
    };
    // A negative exponent or a fraction is fine while only zeros are cut off: 2500e-2 is 25, but
    // 0.5 has no integer value. The last case is a whole number and is refused for the size of its
    // exponent.
    const Case cases[] = {
        {"12", "12"},     {"-12", "-12"},    {"+7", "7"},        {"1.5e3", "1500"},    {"100.00", "100"},
        {"1E2", "100"},   {"2500e-2", "25"}, {"0.0", "0"},       {"5.", "5"},          {"0.5", nullptr},
        {"1e-1", nullptr}, {"abc", nullptr},  {"", nullptr},      {" 12", nullptr},     {"1e", nullptr},
        {"1e100001", nullptr},
    };
    for (const Case& c : cases) {
        auto parsed = BigIntegerConverter::ParseText(c.text);
        if (c.expected) {
            // Stops the test here, because the next line reads the optional.
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
}

TEST(BigIntegerConverter, WritesBase64AndReadsAnyNumberText) {
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    FormulaRecord record;
    record.startCoin = BigIntegerWrapper(BigInteger(1'000'000));
    // The bytes 40 42 0F encode to QEIP; three bytes fill four characters, so there is no padding.
    EXPECT_EQ(engine::json::Serialize(record, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings()),
              R"({"startCoin":"QEIP","after":0})");

    for (auto [json, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"("1000000")", "1000000"}, {"1.5e3", "1500"}, {"123456789012345678901234567890", "123456789012345678901234567890"},
             {R"("lots")", "0"}, {"null", "0"}, {"true", "0"}}) {
        // Text without a number, null and true give zero, and the next field must still arrive.
        auto read = engine::json::Deserialize<FormulaRecord>(R"({"startCoin":)" + json + R"(,"after":1})", Config());
        EXPECT_EQ(read.startCoin.Value().ToString(), expected) << json;
        EXPECT_EQ(read.after, 1);
    }
    // An object is no number text: the value is skipped and reading goes on.
    plyfold::AnalyticsRecorder analytics;
    auto skipped = engine::json::Deserialize<FormulaRecord>(R"({"startCoin":{"bytes":"QEIP"},"after":2})", Config());
    EXPECT_EQ(skipped.after, 2);
    // The recorder was created after the loop, so the one event belongs to the skipped object.
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 1u);
    // The switch is static and would stay off for later tests. The checks above are non-fatal, so
    // a failed one does not skip this line.
    plyfold::SorrelUtils::SetLogServiceEnabled(true);
}
