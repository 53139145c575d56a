/*
 * Checks AES-256-CBC with PKCS7 padding in three ways: against a published example, by round trips
 * over lengths around the block size, and by exchanging files with the openssl tool. TestKeys
 * supplies the same key and IV to each test, which keeps the ciphertexts repeatable. Input that
 * cannot be decrypted must raise CryptoError.
 */
#include <gtest/gtest.h>

#include "engine/codec/Aes256Cbc.h"
#include "engine/codec/Base64.h"
#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

using engine::Aes256Cbc;
using engine::CryptoError;

namespace {

// Reads two digits per byte; an odd digit at the end is dropped, and std::stoi throws where a pair
// does not start with a number.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The CBC-AES256 example of NIST SP 800-38A (F.2.5); a test key, not the game's.
constexpr std::string_view kKeyHex = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr std::string_view kIvHex = "000102030405060708090a0b0c0d0e0f";

// The copies are not bounds-checked: the hex constants must stay at 64 and 32 digits to fit the
// 32-byte key and the 16-byte IV.
struct TestKeys {
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};
    TestKeys() {
        auto k = FromHex(kKeyHex), v = FromHex(kIvHex);
        std::copy(k.begin(), k.end(), key.begin());
        std::copy(v.begin(), v.end(), iv.begin());
    }
};

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Aes256Cbc, MatchesTheNistExampleAndAddsAFullPaddingBlock) {
    TestKeys keys;
    auto cipher = Aes256Cbc::Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"),
                                     keys.key, keys.iv);
    // The 32 input bytes fill two blocks exactly, so PKCS7 adds a whole third one. The published
    // example has no padding, and in CBC later blocks do not change earlier ones, so just the
    // first 32 bytes are compared.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 32),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
}

TEST(Aes256Cbc, RoundTripsAndPadsToTheNextBlock) {
    TestKeys keys;
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        std::vector<uint8_t> plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 31 + 7);
        auto cipher = Aes256Cbc::Encrypt(plain, keys.key, keys.iv);
        // Padding adds 1 to 16 bytes: length 15 gives 16, length 16 gives 32, and length 1000
        // gives 1008.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes256Cbc::Decrypt(cipher, keys.key, keys.iv), plain) << length;
    }
}

TEST(Aes256Cbc, DecryptRaisesOnBadLengthOrPadding) {
    TestKeys keys;
    // The text has 28 bytes, so it gets four padding bytes of 0x04 and two cipher blocks. The
    // damage below relies on this: size 32 minus 17 is index 15, the last byte of the first block.
    auto cipher = Aes256Cbc::Encrypt(Bytes("a save record of some length"), keys.key, keys.iv);
    std::vector<uint8_t> damaged = cipher;
    // In CBC a change to one block flips the same bits of the next block's plaintext: this turns
    // the last padding byte 0x04 into 0x5E.
    damaged[damaged.size() - 17] ^= 0x5A;
    std::array<uint8_t, 32> otherKey = keys.key;
    otherKey[0] ^= 1;

    // Even an empty plaintext encrypts to 16 bytes, so empty input is as wrong as the 15 and 31
    // bytes below.
    EXPECT_THROW(Aes256Cbc::Decrypt({}, keys.key, keys.iv), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(std::vector<uint8_t>(15), keys.key, keys.iv), CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.end() - 1), keys.key, keys.iv),
                 CryptoError);
    EXPECT_THROW(Aes256Cbc::Decrypt(damaged, keys.key, keys.iv), CryptoError);
    // The ciphertext carries no mark of its key, so a wrong one shows only as bad padding.
    // Random-looking plaintext can end in valid padding by chance; after changing the text or the
    // key, check that this still throws.
    EXPECT_THROW(Aes256Cbc::Decrypt(cipher, otherKey, keys.iv), CryptoError);
}

// The save text is plain AES-256-CBC with PKCS7 in Base64, so the standard command-line tool reads
// it, and the other way round.
TEST(Aes256Cbc, InteroperatesWithTheOpensslTool) {
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl tool not installed";
    testing_support::TempDir dir;
    TestKeys keys;
    const std::string plain = "{\"coins\":\"12345678901234567890\",\"name\":\"caf\xC3\xA9\"}";
    // -K and -iv pass the raw key and IV, so the tool derives nothing from a password and writes
    // no salt header. -A keeps the Base64 on one line, as the strict decoder needs.
    const std::string options = " -aes-256-cbc -K " + std::string(kKeyHex) + " -iv " + std::string(kIvHex) + " -base64 -A";
    auto path = [&](const char* name) { return (dir.path() / name).string(); };
    auto readFile = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // The temporary stream closes at the end of the statement, so the file is complete before
    // openssl opens it.
    std::ofstream(path("ours.b64"), std::ios::binary)
        << engine::Base64::Encode(Aes256Cbc::Encrypt(Bytes(plain), keys.key, keys.iv));
    ASSERT_EQ(std::system(("openssl enc -d" + options + " -in " + path("ours.b64") + " -out " + path("ours.txt")).c_str()), 0);
    EXPECT_EQ(readFile(path("ours.txt")), plain);

    std::ofstream(path("theirs.txt"), std::ios::binary) << plain;
    ASSERT_EQ(std::system(("openssl enc -e" + options + " -in " + path("theirs.txt") + " -out " + path("theirs.b64")).c_str()), 0);
    // Base64::Decode rejects line breaks, so those the tool may leave at the end are removed
    // before decoding.
    std::string theirs = readFile(path("theirs.b64"));
    while (!theirs.empty() && (theirs.back() == '\n' || theirs.back() == '\r')) theirs.pop_back();
    auto cipher = engine::Base64::Decode(theirs);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Aes256Cbc::Decrypt(*cipher, keys.key, keys.iv), Bytes(plain));
}
