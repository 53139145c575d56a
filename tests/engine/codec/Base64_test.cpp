#include <gtest/gtest.h>

#include "engine/codec/Base64.h"

#include <random>
#include <string>

using engine::Base64;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryLengthAndByteValue) {
    std::mt19937 rng(7);
    for (size_t length = 0; length < 300; ++length) {
        std::vector<uint8_t> data(length);
        for (auto& b : data) b = static_cast<uint8_t>(rng());
        std::string text = Base64::Encode(data);
        EXPECT_EQ(text.size(), Base64::EncodedLength(length));
        EXPECT_EQ(Base64::Decode(text), data) << "length " << length;
    }
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RejectsAnythingButStrictBase64) {
    const std::string_view bad[] = {
        "Zg=",          // length not a multiple of four
        "Zm9vY",        //
        "Zg===",        //
        "====",         // nothing but padding
        "Z===",         // three padding characters
        "Z=g=",         // padding inside a group
        "Zg==Zm9v",     // padding before the end
        "Zm9v\n",       // line break
        "Zm9v\r\nYmFy", //
        "Zm 9",         // space
        "Zm-_",         // the URL-safe alphabet
        "Zm9\x80",      // not ASCII
        std::string_view("Zm\0v", 4),
        "{\"coins\":1}",  // plain JSON
    };
    for (std::string_view text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

TEST(Base64, IgnoresUnusedLowBitsOfTheLastCharacter) {
    // "Zh==" carries the same byte as "Zg==" plus set bits that no byte uses; the platform's decoder
    // takes it, and so does this one.
    EXPECT_EQ(Base64::Decode("Zh=="), Bytes("f"));
    EXPECT_EQ(Base64::Decode("Zm9="), Bytes("fo"));
}
