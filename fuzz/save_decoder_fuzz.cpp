// Feeds arbitrary bytes to the whole save decoder, as the game meets it: a save file (MS-NRBF
// stream, Base64, AES, JSON into GameSave) and, when the bytes are no such stream, a cloud copy
// (the encoded text itself, or plain JSON, which the decoder accepts too). Any crash, sanitizer
// report or a record that does not survive its own write and read is a finding.
#include "data/Extensions.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/GameSave.h"
#include "data/SaveFileHandler.h"
#include "engine/codec/NrbfStream.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "services/SorrelUtils.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

plyfold::SaveFileHandler<plyfold::GameSave>& Handler() {
    static plyfold::SaveFileHandler<plyfold::GameSave> handler;
    return handler;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        if (extra == 9 || i + extra >= text.size()) return false;
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = cp << 6 | (b & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A record the decoder accepted is saved and read back equal, and saved again to the same text.
// Only a plain-JSON input whose texts hold bytes that are not UTF-8 may change once: reading the
// encrypted form puts U+FFFD in their place.
void CheckRoundTrip(const plyfold::GameSave& record, bool utf8Input) {
    std::shared_ptr<plyfold::GameSave> once = Handler().DeserializeSaveFile(Handler().SerializeSaveFile(record));
    if (utf8Input) Check(engine::json::FieldsEqual(*once, record));
    const std::string encoded = Handler().SerializeSaveFile(*once);
    std::shared_ptr<plyfold::GameSave> twice = Handler().DeserializeSaveFile(encoded);
    Check(engine::json::FieldsEqual(*twice, *once));
    Check(Handler().SerializeSaveFile(*twice) == encoded);
}

void Decode(std::string_view text) {
    std::shared_ptr<plyfold::GameSave> record;
    try {
        record = Handler().DeserializeSaveFile(text);
    } catch (const engine::json::JsonSerializationException&) {
        return;  // invalid JSON, or JSON that does not fit the record: rejected as a whole
    }
    Check(record != nullptr);
    CheckRoundTrip(*record, IsUtf8(plyfold::Extensions::GetDecrypted(text)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rejected inputs log an error line and send an analytics event each; neither is of interest.
    engine::Log::SetConsoleEnabled(false);
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    try {
        const engine::NrbfRoot root = engine::NrbfStream::Read(bytes);
        // A byte-array root is refused by the file reader before any decoding.
        if (root.kind == engine::NrbfRootKind::String) Decode(root.text);
    } catch (const engine::NrbfFormatError&) {
        Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    return 0;
}
