/*
 * Checks the helpers that turn save text into stored form and back: the text's bytes are encrypted
 * with AES-256-CBC under the build's key pair and written as Base64, then taken the same way back.
 * The string overloads work on Base64 text and the span overloads on raw cipher bytes, and they
 * fail differently: text that cannot be decrypted is handed back as it came, while bytes raise
 * CryptoError. The last test covers the separate gzip pair, which reports damage as
 * FormatException.
 */
#include <gtest/gtest.h>

#include "data/Extensions.h"
#include "engine/codec/Aes256Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/core/Exception.h"
#include "engine/platform/CryptoKeys.h"

#include <array>
#include <string>

using plyfold::Extensions;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads two hex digits per byte, so hex must hold at least 2 * N digits: "0a1f" with N = 2 gives
// {0x0A, 0x1F}. std::stoi throws if a pair does not start with a hex digit.
template <size_t N>
std::array<uint8_t, N> FromHex(const char* hex) {
    std::array<uint8_t, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = static_cast<uint8_t>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    return out;
}

}  // namespace

TEST(Extensions, EncryptsUnderTheBuildKeyPair) {
    auto key = FromHex<32>(engine::CryptoKeys::KeyHex());
    auto iv = FromHex<16>(engine::CryptoKeys::IvHex());
    const std::string json = "{\"coins\":\"100\"}";
    EXPECT_EQ(Extensions::GetEncrypted(json), engine::Base64::Encode(engine::Aes256Cbc::Encrypt(Bytes(json), key, iv)));
    EXPECT_EQ(Extensions::GetEncrypted(std::span<const uint8_t>(Bytes(json))), engine::Aes256Cbc::Encrypt(Bytes(json), key, iv));
}

TEST(Extensions, EmptyTextIsOneBlockOfPadding) {
    std::string encoded = Extensions::GetEncrypted(std::string_view());
    // The padding fills one 16-byte block, and Base64 turns 16 bytes into 6 groups of 4
    // characters. The sixth group carries a single byte, hence the "==" at offset 22.
    EXPECT_EQ(encoded.size(), 24u);
    EXPECT_EQ(encoded.substr(22), "==");
    EXPECT_EQ(Extensions::GetDecrypted(encoded), "");
}

TEST(Extensions, TextRoundTrips) {
    // The 16-character text fills a block exactly, so padding adds a second one: 32 cipher bytes,
    // 44 Base64 characters.
    for (std::string text : {std::string("{}"), std::string("caf\xC3\xA9 \xF0\x9F\x90\xBC"), std::string(16, 'x'),
                             std::string(100000, '7')}) {
        std::string encoded = Extensions::GetEncrypted(text);
        EXPECT_EQ(encoded.size(), engine::Base64::EncodedLength(engine::Aes256Cbc::CipherLength(text.size())));
        EXPECT_EQ(Extensions::GetDecrypted(encoded), text);
    }
}

TEST(Extensions, TextThatDoesNotDecodeComesBackUnchanged) {
    std::vector<uint8_t> fifteen(15, 0x41), twoBlocks(32, 0x00);
    // Nine bytes make one block, so this is 24 characters. Cutting four below leaves 20, which
    // still decode as Base64 but to 15 bytes.
    std::string valid = Extensions::GetEncrypted("some save");
    const std::string cases[] = {
        "{\"coins\":\"5\"}",                  // plain JSON: not Base64
        "null",                               // Base64, but three bytes
        "",                                   // no bytes at all
        engine::Base64::Encode(fifteen),      // not a whole block
        engine::Base64::Encode(twoBlocks),    // whole blocks, wrong padding
        valid.substr(0, valid.size() - 4),    // cut short
        valid + "\n",                         // a line break after it
    };
    for (const std::string& text : cases) EXPECT_EQ(Extensions::GetDecrypted(text), text) << text;
    EXPECT_THROW(Extensions::GetDecrypted(std::span<const uint8_t>(twoBlocks)), engine::CryptoError);
    EXPECT_THROW(Extensions::GetDecrypted(std::span<const uint8_t>(fifteen)), engine::CryptoError);
}

// Decrypted bytes that are not UTF-8 are decoded the way the platform decodes them: each maximal
// ill-formed part becomes U+FFFD.
TEST(Extensions, DecryptedBytesThatAreNotUtf8GetReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    // "a\xFF" and "b" are separate literals because b is a hex digit and would be read into the
    // escape. A cut-off but possible prefix such as F0 9F 90 counts as one ill-formed part. In ED
    // A0 80 the second byte cannot follow ED, so the three bytes are replaced one by one.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF" "b", "a" + r + "b"},
        {"\xC0\xAF", r + r},                      // overlong form
        {"\xE2\x82", r},                          // cut-off sequence at the end
        {"\xE2\x82x", r + "x"},                   // cut-off sequence before ASCII
        {"\xED\xA0\x80", r + r + r},              // surrogate
        {"\xF0\x80\x80", r + r + r},              // overlong four-byte lead
        {"\xF4\x90\x80\x80", r + r + r + r},      // beyond U+10FFFF
        {"\xF0\x9F\x90", r},                      // three of four bytes
        {"ok \xE2\x82\xAC \xF0\x9F\x90\xBC", "ok \xE2\x82\xAC \xF0\x9F\x90\xBC"},
    };
    for (const auto& [bytes, text] : cases) {
        std::string encoded = engine::Base64::Encode(Extensions::GetEncrypted(std::span<const uint8_t>(Bytes(bytes))));
        EXPECT_EQ(Extensions::GetDecrypted(encoded), text);
    }
}

TEST(Extensions, GzipRoundTripsAndRejectsDamagedData) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "habitat " + std::to_string(i % 97) + ";";
    for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{}, Bytes("x"), Bytes(text)}) {
        auto packed = Extensions::GetCompressed(data);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty input gives at
        // least 18 bytes.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);  // GZIP magic
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(Extensions::GetDecompressed(packed), data);
    }
    auto packed = Extensions::GetCompressed(Bytes(text));
    EXPECT_LT(packed.size(), text.size() / 10);

    // Two members one after the other make one output.
    auto first = Extensions::GetCompressed(Bytes("paper "));
    auto second = Extensions::GetCompressed(Bytes("animals"));
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(Extensions::GetDecompressed(first), Bytes("paper animals"));

    // Five bytes less cuts into the trailer that holds the checksum and length, so complete
    // compressed data without its full trailer is refused too.
    EXPECT_THROW(Extensions::GetDecompressed(std::vector<uint8_t>(packed.begin(), packed.end() - 5)), engine::FormatException);
    EXPECT_THROW(Extensions::GetDecompressed(Bytes("not gzip at all")), engine::FormatException);
    auto damaged = packed;
    // Flipping a byte in the middle hits the compressed data. Either decoding breaks there or the
    // checksum no longer matches, and both must end in the same exception.
    damaged[packed.size() / 2] ^= 0xFF;
    EXPECT_THROW(Extensions::GetDecompressed(damaged), engine::FormatException);
}
