// Arbitrary bytes as a content bundle, as the game meets a bundle file a user replaced: the ZIP
// directory and entries, the "$index", then every typed asset it names (textures, sprites, text,
// audio, scenes, templates and the game's own asset objects). Bytes that are no bundle must give
// none, a bad asset must load as none; any crash or sanitizer report is a finding.
#include "app/GameTypeRegistry.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "services/SorrelUtils.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused bundles and assets are logged; keep the runs quiet and fast.
    engine::Log::SetConsoleEnabled(false);
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    plyfold::GameTypeRegistry::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size));
    } catch (const std::exception&) {
        std::abort();  // opening reports a bad bundle as none, never by throwing
    }
    if (!bundle) return 0;
    // Each asset by name (the way the game asks), then all at once: both paths decode.
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->GetAssetTypeName(name);
        try {
            (void)bundle->LoadAsset(name);
        } catch (const std::exception&) {
            std::abort();  // a bad asset loads as none
        }
    }
    try {
        (void)bundle->LoadAllAssets();
    } catch (const std::exception&) {
        std::abort();
    }
    bundle->Unload(true);
    return 0;
}
