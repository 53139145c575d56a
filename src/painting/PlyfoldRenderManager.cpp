/*
 * Reads and writes appearance records in the current game save and swaps material textures so that
 * they can be put back. The store methods put a record in the save's dictionary and then raise
 * OnRenderDataChanged with its id, except SetTestData, which stays silent. The texture methods
 * share a lookup keyed by render id and property name.
 */
#include "painting/PlyfoldRenderManager.h"

#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "engine/render/Material.h"

namespace plyfold {

PlyfoldRenderDataCollection& PlyfoldRenderManager::renderDataCollection() {
    return GameSaveManager::Instance().gameSave->renderDataCollection;
}

std::shared_ptr<PlyfoldRenderData> PlyfoldRenderManager::AddNewRenderData(const std::string& id) {
    auto data = std::make_shared<PlyfoldRenderData>();
    data->id = id;
    renderDataCollection().renderData.Set(id, data);
    // Raised after the record is stored, so a subscriber that looks the id up finds the new one.
    OnRenderDataChanged.OnNext(id);
    return data;
}

void PlyfoldRenderManager::SaveRenderData(const std::shared_ptr<PlyfoldRenderData>& renderData) {
    if (!renderData) return;
    const std::string id = renderData->id;
    auto& records = renderDataCollection().renderData;
    const std::shared_ptr<PlyfoldRenderData>* stored = records.Find(id);
    if (stored && *stored) {
        // Assigning writes each value into the stored record; `active` is written through its
        // reactive value, so its subscribers hear the change rather than losing the record.
        if (stored->get() != renderData.get()) **stored = *renderData;
    } else {
        // For a new id the given object itself becomes the stored record, so later edits through
        // the caller's pointer change the stored one too.
        records.Set(id, renderData);
    }
    OnRenderDataChanged.OnNext(id);
}

void PlyfoldRenderManager::UpdateTexture(engine::Material& mat, const std::string& renderDataId,
                                         std::shared_ptr<engine::Texture> tex, const std::string& texName) {
    std::shared_ptr<engine::Texture>& remembered = renderDataTextureLookup[renderDataId][texName];
    // If a property holds A and is set to B and then C, A stays remembered, because the second
    // call finds the entry filled.
    if (!remembered) remembered = mat.GetTexture(texName);
    mat.SetTexture(texName, std::move(tex));
}

void PlyfoldRenderManager::RevertTextureToOriginal(engine::Material& mat, const std::string& renderDataId,
                                                   const std::string& texName) {
    auto byId = renderDataTextureLookup.find(renderDataId);
    // Looking up with find rather than the index operator keeps a revert from adding empty
    // entries. The remembered texture stays, so a revert can be repeated.
    if (byId == renderDataTextureLookup.end()) return;
    auto byName = byId->second.find(texName);
    if (byName == byId->second.end() || !byName->second) return;
    mat.SetTexture(texName, byName->second);
}

void PlyfoldRenderManager::SetTestData() {
    auto data = std::make_shared<PlyfoldRenderData>();
    data->id = "rabbit12345";
    data->paintableId = "rabbit12345";
    renderDataCollection().renderData.Set(data->id, data);
}

std::shared_ptr<PlyfoldRenderData> PlyfoldRenderManager::GetRenderData(const std::string& id) {
    const std::shared_ptr<PlyfoldRenderData>* found = renderDataCollection().renderData.Find(id);
    return found ? *found : nullptr;
}

bool PlyfoldRenderManager::IsActive(const std::string& id) {
    std::shared_ptr<PlyfoldRenderData> data = GetRenderData(id);
    // An id without a record counts as inactive.
    return data && data->active.Value();
}

}  // namespace plyfold
