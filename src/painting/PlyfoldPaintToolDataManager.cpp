#include "painting/PlyfoldPaintToolDataManager.h"

#include "data/GameSaveManager.h"

#include <memory>

namespace plyfold {

CollectablePaintToolDataCollection& PlyfoldPaintToolDataManager::paintToolDataCollection() {
    return GameSaveManager::Instance().gameSave->collectablePaintToolData;
}

void PlyfoldPaintToolDataManager::AddPaintTool(const std::string& paintToolId) {
    auto& tools = paintToolDataCollection().collectablePaintToolData;
    std::shared_ptr<CollectablePaintToolData> tool;
    if (!tools.TryGetValue(paintToolId, tool) || !tool) {
        tool = std::make_shared<CollectablePaintToolData>();
        tool->id = paintToolId;
        tools.Set(paintToolId, tool);
    }
    tool->available.SetValue(true);
}

}  // namespace plyfold
