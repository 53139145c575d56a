// Arbitrary bytes through the reader of localisation assets (and of the settings beside them):
// besides crashes and sanitizer reports it checks that a read asset's dictionary is what its
// arrays say, up to a repeated key.

#include "data/localization/LocalizationAsset.h"
#include "data/localization/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto asset = plyfold::LocalizationAsset::Read("Fuzz", text);
    if (asset) {
        const size_t pairs = asset->keys && asset->values ? std::min(asset->keys->size(), asset->values->size()) : 0;
        if (asset->Count() > pairs) std::abort();
        // The dictionary is a prefix of the arrays: entry i is keys[i] -> values[i].
        size_t i = 0;
        for (const auto& entry : *asset) {
            if (entry.first != (*asset->keys)[i] || entry.second != (*asset->values)[i]) std::abort();
            std::string found;
            if (!asset->TryGetValue(entry.first, found) || found != entry.second) std::abort();
            ++i;
        }
        // Short of the arrays' length only at a key already taken.
        if (asset->Count() < pairs && !asset->ContainsKey((*asset->keys)[asset->Count()])) std::abort();
    }

    try {
        (void)engine::json::Deserialize<plyfold::LocalizationSettings>(text);
    } catch (const std::exception&) {
    }
    return 0;
}
