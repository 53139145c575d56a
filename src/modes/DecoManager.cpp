#include "modes/DecoManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"

#include <memory>

namespace plyfold {

DecoDataCollection& DecoManager::decoData() { return GameSaveManager::Instance().gameSave->decoData; }

void DecoManager::AddNewDecoToInventory(const std::string& decoId) {
    auto& decos = decoData().plyfoldDecos;
    if (const std::shared_ptr<PlyfoldDecoData>* found = decos.Find(decoId); found && *found) {
        (*found)->count.SetValue((*found)->count.Value() + 1);
        return;
    }
    auto data = std::make_shared<PlyfoldDecoData>();
    data->configId = decoId;
    decos.Set(decoId, data);
}

bool DecoManager::IsDecoLimitReached(const std::string& decoId) {
    const std::shared_ptr<PlyfoldDecoData>* found = decoData().plyfoldDecos.Find(decoId);
    if (!found || !*found) return false;
    const DecoConfig* config = GameConfigManager::Instance().decoConfig[decoId];
    return (*found)->count.Value() >= (config ? config->maxCount : 0);
}

}  // namespace plyfold
