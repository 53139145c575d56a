#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plyfold {

class DaubPaintableTexture;

// The paint files of one painted model: each paint texture of the object is stored under the
// model's render id (`saveFileName`) in the texture cache's folder, with the special-paint
// record of a special-paint map beside it.
class PlyfoldPaintableTextureSaveLoader : public engine::Component {
public:
    std::string saveFileName;
    // The object's paint textures, refreshed at each save and load.
    std::vector<DaubPaintableTexture*> paintableTextures;

    // Writes every enabled paint texture (and each special-paint map's record); false when any
    // file could not be written, the files that were written staying as they are.
    bool Save();
    // Each paint file found becomes its texture's start picture; special-paint records fill
    // their target. A missing or unreadable file leaves its texture as it was.
    void Load();

    // Empty for a render id or texture slot the cache refuses as a file name.
    std::string GetSaveFilePath(const DaubPaintableTexture& texture) const;
    std::string GetSpecialPaintDataPath(const DaubPaintableTexture& texture) const;
    bool DoesPaintableTextureExists(const DaubPaintableTexture& texture) const;

private:
    void RefreshTextures();
};

}  // namespace plyfold
