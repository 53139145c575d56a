/*
 * Builds and removes the objects worn on a model from the record's pairs of marker name and
 * equipment id. A setup drops the previous set, then takes each pair through marker, config
 * record, template and instance; a pair that fails at one of these steps is skipped and the others
 * still go on. The instances are tracked in `equips`, which the visibility switch and the next
 * setup walk.
 */
#include "painting/PlyfoldEquipmentSetup.h"

#include "data/config/GameConfigManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/TransformExtensions.h"
#include "painting/config/AnimalEquipmentConfig.h"
#include "world/WorldContent.h"

#include <glm/gtc/quaternion.hpp>

namespace plyfold {

namespace {

// The layer is set object by object, so the whole subtree is walked.
void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->set_layer(layer);
    for (engine::Transform* child : TransformExtensions::GetChildren(&go->transform()))
        SetLayerRecursively(child->gameObject(), layer);
}

// The result is borrowed from the config table, which keeps ownership; use it at once and do not
// store it.
const AnimalEquipmentConfig* FindConfig(const std::string& id) {
    // Silent on a missing record: an equipment the content no longer has is simply not worn.
    const auto* table = GameConfigManager::Instance().animalEquipmentConfig.GetDict();
    if (!table) return nullptr;
    const std::shared_ptr<AnimalEquipmentConfig>* found = table->find(id);
    return found ? found->get() : nullptr;
}

}  // namespace

void PlyfoldEquipmentSetup::ClearEquips() {
    // The list holds Refs, so an entry may have lost its object by now and is then passed over.
    for (const engine::Ref<engine::GameObject>& equip : equips)
        if (engine::GameObject* go = equip.get()) {
            // Hidden at once so the new set never shows beside the old one for a frame.
            go->SetActive(false);
            engine::Destroy(go);
        }
    equips.clear();
}

void PlyfoldEquipmentSetup::SetupEquipment() {
    // Only the flag is reset here: an earlier hidden state is not carried over to the new copies.
    set_visibility(true);
    ClearEquips();
    engine::GameObject* root = target.get();
    // The old set is already gone at this point, so a missing target or record leaves the model
    // bare.
    if (!root || !renderData) return;
    for (const auto& [position, equipmentId] : renderData->equipmentDict) {
        engine::Transform* marker = TransformExtensions::FindRecursively(&root->transform(), position);
        if (!marker || equipmentId.empty()) continue;
        const AnimalEquipmentConfig* config = FindConfig(equipmentId);
        if (!config) continue;
        std::shared_ptr<engine::ObjectTemplate> equipmentTemplate =
            WorldContent::LoadTemplate(std::string(kEquipmentFolder) + config->templateName);
        if (!equipmentTemplate) {
            engine::Log::Warning("[PlyfoldEquipmentSetup] Equipment template not found: " + config->templateName);
            continue;
        }
        engine::GameObject* equip = engine::Instantiate(*equipmentTemplate, marker);
        if (!equip) continue;
        engine::Transform* t = &equip->transform();
        t->SetParent(marker, false);
        // The identity local pose puts the copy exactly on the marker, whatever offset the
        // template's root came with.
        t->set_localPosition(glm::vec3(0.0f));
        t->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->set_localScale(glm::vec3(1.0f));
        // The layer comes from this component's own object, not from the marker or the target.
        SetLayerRecursively(equip, gameObject()->layer());
        equips.emplace_back(equip);
    }
}

void PlyfoldEquipmentSetup::SetEquipmentVisibility(bool visible) {
    set_visibility(visible);
    for (const engine::Ref<engine::GameObject>& equip : equips)
        if (engine::GameObject* go = equip.get()) go->SetActive(visible);
}

// Drops the references only; the copies themselves are not destroyed here.
void PlyfoldEquipmentSetup::Teardown() { equips.clear(); }

}  // namespace plyfold
