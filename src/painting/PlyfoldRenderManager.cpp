#include "painting/PlyfoldRenderManager.h"

#include "data/GameSave.h"
#include "data/GameSaveManager.h"

namespace plyfold {

PlyfoldRenderDataCollection& PlyfoldRenderManager::renderDataCollection() {
    return GameSaveManager::Instance().gameSave->renderDataCollection;
}

std::shared_ptr<PlyfoldRenderData> PlyfoldRenderManager::AddNewRenderData(const std::string& id) {
    auto data = std::make_shared<PlyfoldRenderData>();
    data->id = id;
    renderDataCollection().renderData.Set(id, data);
    OnRenderDataChanged.OnNext(id);
    return data;
}

std::shared_ptr<PlyfoldRenderData> PlyfoldRenderManager::GetRenderData(const std::string& id) {
    const std::shared_ptr<PlyfoldRenderData>* found = renderDataCollection().renderData.Find(id);
    return found ? *found : nullptr;
}

bool PlyfoldRenderManager::IsActive(const std::string& id) {
    std::shared_ptr<PlyfoldRenderData> data = GetRenderData(id);
    return data && data->active.Value();
}

}  // namespace plyfold
