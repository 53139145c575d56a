/*
 * Spawns map areas under one root object and finds them again by box id or island id. SpawnNewBox
 * goes from a config row to a template, from the template to a copy and from the copy to an entry
 * in boxDict. The lookups end in that dictionary and give null for an area that has not been
 * spawned.
 */
#include "world/PlyfoldBoxManager.h"

#include "data/config/GameConfigManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneData.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/scene/World.h"
#include "world/PlyfoldBox.h"
#include "world/WorldContent.h"
#include "world/config/IslandConfig.h"

namespace plyfold {

void PlyfoldBoxManager::Initialize() {
    if (boxRoot) return;
    boxRoot = engine::GameObject::Create("Boxes", gameObject()->scene());
}

PlyfoldBox* PlyfoldBoxManager::SpawnNewBox(const std::string& boxId, bool locked) {
    const BoxConfig* config = GameConfigManager::Instance().boxConfig[boxId];
    if (!config) return nullptr;
    if (!boxRoot) Initialize();
    std::string path = std::string(BoxFolder) + config->templatePath;
    std::shared_ptr<engine::ObjectTemplate> boxTemplate;
    // A path that loads as a model has no template of its own, so one is written here. For box
    // "b1" it holds a single object named "b1" with a PlyfoldBox whose model field is the path;
    // the box then builds its parts when it is created.
    if (std::dynamic_pointer_cast<engine::Model>(WorldContent::LoadAsset(path)))
        boxTemplate = WorldContent::Wrap(path + "#box", R"({"objects":[{"name":")" + boxId +
                                                            R"(","components":[{"type":"plyfold.PlyfoldBox","fields":{"model":")" +
                                                            path + R"("}}]}]})");
    else
        boxTemplate = WorldContent::LoadTemplate(path);
    if (!boxTemplate) {
        engine::Log::Error("[PlyfoldBoxManager] Box template not found: " + config->templatePath);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*boxTemplate, &boxRoot->transform());
    auto* box = copy ? copy->GetComponent<PlyfoldBox>() : nullptr;
    if (!box) {
        engine::Log::Error("[PlyfoldBoxManager] Box template has no box: " + config->templatePath);
        // Without this the useless copy would stay under the root.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    // Set before the box enters boxDict, so a listener told of the new entry can already read its
    // config. The locked state follows only after the entry is made.
    box->boxConfig = config;
    boxDict.Add(boxId, box);
    box->SetLocked(locked);
    return box;
}

PlyfoldBox* PlyfoldBoxManager::GetBox(const std::string& boxId) const {
    auto* const* found = boxDict.Find(boxId);
    return found ? *found : nullptr;
}

PlyfoldBox* PlyfoldBoxManager::GetBoxWithIslandId(const std::string& islandId) const {
    const IslandConfig* island = GameConfigManager::Instance().islandConfig[islandId];
    return island ? GetBox(island->boxId) : nullptr;
}

PlyfoldBox* PlyfoldBoxManager::GetDefaultBox() const {
    for (const auto& [id, box] : boxDict) return box;
    return nullptr;
}

}  // namespace plyfold
