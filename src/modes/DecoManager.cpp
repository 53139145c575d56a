/*
 * Keeps the owned decorations and the placements of their copies in the save data. A decoration's
 * record holds its count, the render ids in the order they were given, and a placement record for
 * each of them. Whether a copy stands in the world is kept apart, in the appearance record that
 * PlyfoldRenderManager holds under the same render id; SetDecoActiveState writes both sides and
 * IsActive reads both.
 */
#include "modes/DecoManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Guid.h"
#include "painting/PlyfoldRenderManager.h"

#include <algorithm>
#include <memory>

namespace plyfold {

DecoDataCollection& DecoManager::decoData() { return GameSaveManager::Instance().gameSave->decoData; }

std::shared_ptr<PlyfoldDecoData> DecoManager::Owned(const std::string& decoId) {
    const std::shared_ptr<PlyfoldDecoData>* found = decoData().plyfoldDecos.Find(decoId);
    return found ? *found : nullptr;
}

void DecoManager::AddNewDecoToInventory(const std::string& decoId) {
    if (std::shared_ptr<PlyfoldDecoData> owned = Owned(decoId)) {
        // Another copy raises the count and nothing else; it gets a render id when
        // SetDecoActiveState first stores its placement.
        owned->count.SetValue(owned->count.Value() + 1);
        return;
    }
    auto data = std::make_shared<PlyfoldDecoData>();
    data->configId = decoId;
    decoData().plyfoldDecos.Set(decoId, data);
}

bool DecoManager::IsDecoLimitReached(const std::string& decoId) {
    std::shared_ptr<PlyfoldDecoData> owned = Owned(decoId);
    if (!owned) return false;
    const DecoConfig* config = GameConfigManager::Instance().decoConfig[decoId];
    // With a maximum of 3, the third copy makes this true.
    return config && owned->count.Value() >= config->maxCount;
}

std::string DecoManager::GetNewDecoRenderId(const std::string& decoId) {
    std::shared_ptr<PlyfoldDecoData> owned = Owned(decoId);
    std::string candidate;
    do {
        candidate = decoId + "_" + engine::NewGuidText();
    } while (owned && std::find(owned->renderIds.begin(), owned->renderIds.end(), candidate) != owned->renderIds.end());
    return candidate;
}

std::shared_ptr<ActiveDecoData> DecoManager::GetDecoData(const std::string& decoId, const std::string& renderId) {
    std::shared_ptr<PlyfoldDecoData> owned = Owned(decoId);
    if (!owned) return nullptr;
    const std::shared_ptr<ActiveDecoData>* found = owned->savedDecos.find(renderId);
    return found ? *found : nullptr;
}

std::shared_ptr<ActiveDecoData> DecoManager::GetDecoData(const PlyfoldDecoData& owned, size_t index) {
    // The index runs over the stored render ids, not the count: with 3 copies owned and 1 placed,
    // indexes 1 and 2 give none.
    if (index >= owned.renderIds.size() || owned.renderIds[index].empty()) return nullptr;
    const std::shared_ptr<ActiveDecoData>* found = owned.savedDecos.find(owned.renderIds[index]);
    return found ? *found : nullptr;
}

bool DecoManager::IsActive(const PlyfoldDecoData& owned, size_t index) {
    std::shared_ptr<ActiveDecoData> record = GetDecoData(owned, index);
    return record && PlyfoldRenderManager::IsActive(record->renderId);
}

bool DecoManager::SetDecoActiveState(const std::shared_ptr<ActiveDecoData>& record, bool active) {
    // True also comes back when nothing was stored, so the result does not tell success.
    if (!record) return true;
    std::shared_ptr<PlyfoldDecoData> owned = Owned(record->id);
    if (!owned) return true;
    // The id is written into the caller's record, which can be read for it afterwards.
    if (record->renderId.empty()) record->renderId = GetNewDecoRenderId(record->id);
    std::shared_ptr<PlyfoldRenderData> render;
    if (owned->savedDecos.contains(record->renderId)) {
        owned->savedDecos.Set(record->renderId, record);
        render = PlyfoldRenderManager::GetRenderData(record->renderId);
    } else {
        // Both containers gain the id together, so an index into renderIds leads to a record in
        // savedDecos.
        owned->renderIds.push_back(record->renderId);
        owned->savedDecos.Set(record->renderId, record);
    }
    // A copy that got its placement record before the appearance store had one (an older save)
    // gets its empty appearance record now rather than staying out of the world for good.
    if (!render) render = PlyfoldRenderManager::Instance()->AddNewRenderData(record->renderId);
    render->active.SetValue(active);
    // Written back to tell the dictionary's observers (the selection panel) of the change.
    decoData().plyfoldDecos.Set(record->id, owned);
    // Comes after the appearance flag and the record are set, so that the save holds both.
    if (!active) GameSaveManager::Instance().Save();
    return true;
}

}  // namespace plyfold
