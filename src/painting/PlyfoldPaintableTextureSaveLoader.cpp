/*
 * Moves paint between an object's paint textures and their files. Each path derives from the save
 * file name plus the texture's slot index and property, so those must be the same at load as they
 * were at save. Both directions collect the object's texture components afresh, so textures added
 * since the last call are included. Loading reads the files directly, while saving goes through
 * the texture cache so that its copies follow. Special-paint maps carry a second file, found
 * through the target that the paintable setup recorded for them.
 */
#include "painting/PlyfoldPaintableTextureSaveLoader.h"

#include "engine/scene/GameObject.h"
#include "painting/PaintFile.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldSpecialPaintTarget.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace plyfold {
namespace {

// The paint file of a texture; empty for an id or property the cache refuses.
std::string PaintPath(const std::string& saveFileName, const DaubPaintableTexture& texture, bool special) {
    // Picture and special-paint record share this name and differ only in the extension added
    // below, which keeps the pair together.
    std::optional<std::string> name =
        PlyfoldPaintableTextureCache::PaintFileName(saveFileName, texture.slot.Index, texture.slot.Name);
    if (!name) return {};
    PlyfoldPaintableTextureCache& cache = *PlyfoldPaintableTextureCache::Instance();
    return special ? cache.GetSpecialPaintDataPath(*name) : cache.GetSaveTextureFullPath(*name);
}

// The special-paint target of a special-paint map, through the object's paintable setup.
PlyfoldSpecialPaintTarget* SpecialPaintTargetOf(const DaubPaintableTexture& texture) {
    // Gives null at any missing link: no object, no setup component, or a texture that is not a
    // special-paint map.
    engine::GameObject* object = texture.gameObject();
    auto* setup = object ? object->GetComponent<PlyfoldPaintableSetup>() : nullptr;
    return setup ? setup->SpecialPaintTargetOf(&texture) : nullptr;
}

}  // namespace

void PlyfoldPaintableTextureSaveLoader::RefreshTextures() {
    engine::GameObject* object = gameObject();
    paintableTextures = object ? object->GetComponents<DaubPaintableTexture>() : std::vector<DaubPaintableTexture*>{};
}

std::string PlyfoldPaintableTextureSaveLoader::GetSaveFilePath(const DaubPaintableTexture& texture) const {
    return PaintPath(saveFileName, texture, false);
}

std::string PlyfoldPaintableTextureSaveLoader::GetSpecialPaintDataPath(const DaubPaintableTexture& texture) const {
    return PaintPath(saveFileName, texture, true);
}

// Looks at the disk, not the cache, and needs the texture's slot to be set already. A file system
// error counts as "not there", since the error code overload does not throw.
bool PlyfoldPaintableTextureSaveLoader::DoesPaintableTextureExists(const DaubPaintableTexture& texture) const {
    const std::string path = GetSaveFilePath(texture);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void PlyfoldPaintableTextureSaveLoader::Load() {
    RefreshTextures();
    for (DaubPaintableTexture* texture : paintableTextures) {
        const std::string path = GetSaveFilePath(*texture);
        if (path.empty()) continue;
        // A missing or unreadable picture leaves the texture with its start content. The
        // special-paint record is still tried below, as the two files are read independently.
        if (std::optional<std::vector<uint8_t>> png = PaintFile::Read(path)) texture->LoadDataIntoTexture(*png);
        if (PlyfoldSpecialPaintTarget* target = SpecialPaintTargetOf(*texture)) {
            if (auto data = PlyfoldPaintableTextureCache::LoadSpecialPaintFile(GetSpecialPaintDataPath(*texture))) {
                target->specialPaintData = *data;
                target->UpdateShader();
            }
        }
    }
}

bool PlyfoldPaintableTextureSaveLoader::Save() {
    RefreshTextures();
    PlyfoldPaintableTextureCache& cache = *PlyfoldPaintableTextureCache::Instance();
    bool saved = true;
    for (DaubPaintableTexture* texture : paintableTextures) {
        // Skipped textures keep their files as they are and do not count as failures.
        // Special-paint maps start disabled, so one that was never enabled is not written.
        if (!texture->enabled() || !texture->activated()) continue;
        const std::string path = GetSaveFilePath(*texture);
        const std::vector<uint8_t> png = texture->GetPngData();
        // The cache writes the file in one step and refreshes its texture.
        if (path.empty() || png.empty() || !cache.SavePaintFile(path, png)) {
            saved = false;
            continue;
        }
        // The record follows only after its picture was written. The write stands to the left of
        // && so that it runs even when an earlier texture has already failed.
        if (PlyfoldSpecialPaintTarget* target = SpecialPaintTargetOf(*texture))
            saved = PlyfoldPaintableTextureCache::SaveSpecialPaintFile(GetSpecialPaintDataPath(*texture),
                                                                        target->specialPaintData) && saved;
    }
    return saved;
}

}  // namespace plyfold
