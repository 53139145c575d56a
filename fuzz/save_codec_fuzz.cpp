// Feeds arbitrary bytes to every decoder a save file or a cloud copy passes through: the MS-NRBF
// reader, the Base64 decoder, AES decryption and the text decryption that falls back to its input.
// Any crash, sanitizer report or broken round trip is a finding.
#include "data/Extensions.h"
#include "engine/codec/Aes256Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/codec/NrbfStream.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// A failure raises an engine::Exception, which records its stack; one decoder per input (picked
// by the first byte) keeps that cost to one throw per run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t target = data[0] % 5;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<uint8_t> input(bytes.begin(), bytes.end());

    // A fixed test key; the game's own pair is exercised through Extensions.
    static constexpr std::array<uint8_t, 32> key{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    static constexpr std::array<uint8_t, 16> iv{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

    // Random bytes seldom start with the 17 bytes of a valid stream header; one choice puts it in
    // front, so that the record parsing behind it is reached.
    std::vector<uint8_t> withHeader;
    if (target == 4) {
        withHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
        withHeader.insert(withHeader.end(), bytes.begin(), bytes.end());
    }

    switch (target) {
        case 0:
        case 4:
            try {
                std::span<const uint8_t> stream = target == 4 ? std::span<const uint8_t>(withHeader) : bytes;
                engine::NrbfRoot root = engine::NrbfStream::Read(stream);
                // A stream the reader accepts is one the writer produces from its root.
                auto again = root.kind == engine::NrbfRootKind::String ? engine::NrbfStream::WriteString(root.text)
                                                                       : engine::NrbfStream::WriteByteArray(root.bytes);
                auto reread = engine::NrbfStream::Read(again);
                Check(reread.kind == root.kind && reread.text == root.text && reread.bytes == root.bytes);
                Check(again.size() <= stream.size());
            } catch (const engine::NrbfFormatError&) {
            }
            Check(engine::NrbfStream::Read(engine::NrbfStream::WriteString(text)).text == text);
            Check(engine::NrbfStream::Read(engine::NrbfStream::WriteByteArray(bytes)).bytes == input);
            break;
        case 1:
            if (auto decoded = engine::Base64::Decode(text)) {
                Check(decoded->size() <= text.size() / 4 * 3);
                Check(engine::Base64::Encode(*decoded).size() == text.size());
            }
            Check(engine::Base64::Decode(engine::Base64::Encode(bytes)) == input);
            break;
        case 2:
            try {
                Check(engine::Aes256Cbc::Decrypt(bytes, key, iv).size() < input.size());
            } catch (const engine::CryptoError&) {
            }
            Check(engine::Aes256Cbc::Decrypt(engine::Aes256Cbc::Encrypt(bytes, key, iv), key, iv) == input);
            break;
        case 3: {
            std::string decrypted = plyfold::Extensions::GetDecrypted(text);
            if (!engine::Base64::Decode(text)) Check(decrypted == text);
            // Text that is not UTF-8 comes back with U+FFFD in place of the bad parts; that result
            // is UTF-8 and then round-trips unchanged.
            std::string once = plyfold::Extensions::GetDecrypted(plyfold::Extensions::GetEncrypted(text));
            Check(plyfold::Extensions::GetDecrypted(plyfold::Extensions::GetEncrypted(once)) == once);
            break;
        }
    }
    return 0;
}
