#pragma once

#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "painting/PlyfoldRenderDataCollection.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace plyfold {

// Owner of the appearance records of the animal instances and placed copies, kept in the save.
// Every stored change is announced, so that the world models of that render id apply it again.
class PlyfoldRenderManager : public Singleton<PlyfoldRenderManager> {
public:
    // The saved records, read through the save manager at every access (never kept, so a save
    // replaced by a cloud download is seen at once).
    static PlyfoldRenderDataCollection& renderDataCollection();

    // Raised with the render id whenever its record has just been stored.
    engine::rx::Subject<std::string> OnRenderDataChanged;

    // Per render id: the texture each material property held before UpdateTexture first
    // replaced it.
    std::map<std::string, std::map<std::string, std::shared_ptr<engine::Texture>>> renderDataTextureLookup;

    // Makes the empty, active record of a new instance and stores it under id (replacing any
    // record of that id), then tells OnRenderDataChanged.
    std::shared_ptr<PlyfoldRenderData> AddNewRenderData(const std::string& id);

    // Stores the record under its id and tells OnRenderDataChanged, even when nothing differs.
    // A record already stored under the id takes the values of the given one and stays the stored
    // object: its reactive `active` keeps its subscribers (shown counts, selection lists) instead
    // of being swapped for the copy's new one. Does not write the save file.
    void SaveRenderData(const std::shared_ptr<PlyfoldRenderData>& renderData);

    // Remembers what `mat` holds in `texName` the first time (per render id and property, or
    // while what was remembered is empty), then sets `tex` there.
    void UpdateTexture(engine::Material& mat, const std::string& renderDataId, std::shared_ptr<engine::Texture> tex,
                       const std::string& texName);
    // Puts the remembered texture back; nothing when none is remembered.
    void RevertTextureToOriginal(engine::Material& mat, const std::string& renderDataId, const std::string& texName);

    // Developer record "rabbit12345" (painted under the same id), stored without telling anyone.
    static void SetTestData();

    // The record of id, or none.
    static std::shared_ptr<PlyfoldRenderData> GetRenderData(const std::string& id);
    // True when id has a record whose `active` flag is set.
    static bool IsActive(const std::string& id);
};

}  // namespace plyfold
