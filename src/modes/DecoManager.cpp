#include "modes/DecoManager.h"

#include "data/GameSaveManager.h"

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

}  // namespace plyfold
