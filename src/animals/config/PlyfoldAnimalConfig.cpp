/*
 * Resolves the ids held in an animal record into other config records through the shared
 * GameConfigManager tables. Nothing is cached here: each getter looks its record up again on every
 * call, so code that needs several visual fields can fetch the visual record once and read them
 * from it.
 */
#include "animals/config/PlyfoldAnimalConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const PlyfoldAnimalVisualConfig* PlyfoldAnimalConfig::visualConfig() const {
    return GameConfigManager::Instance().plyfoldAnimalVisualConfig[visualId];
}

namespace {
// Gives the string getters one shared fallback for a missing visual record. The caller gets a
// copy, and cannot tell a missing record from a blank field.
template <class Get>
std::string VisualField(const PlyfoldAnimalVisualConfig* visual, Get get) {
    return visual ? get(*visual) : std::string();
}
}  // namespace

std::string PlyfoldAnimalConfig::groupId() const {
    return VisualField(visualConfig(), [](const PlyfoldAnimalVisualConfig& v) { return v.groupId; });
}
std::string PlyfoldAnimalConfig::assetId() const {
    return VisualField(visualConfig(), [](const PlyfoldAnimalVisualConfig& v) { return v.assetId; });
}
std::string PlyfoldAnimalConfig::iconRenderId() const {
    return VisualField(visualConfig(), [](const PlyfoldAnimalVisualConfig& v) { return v.iconRenderId; });
}
std::string PlyfoldAnimalConfig::templatePath() const {
    return VisualField(visualConfig(), [](const PlyfoldAnimalVisualConfig& v) { return v.templatePath; });
}
std::string PlyfoldAnimalConfig::interactionId() const {
    return VisualField(visualConfig(), [](const PlyfoldAnimalVisualConfig& v) { return v.interactionId; });
}

// This and the two lookups below pass on the table's pointer as it is, without a fallback.
const AttributeEffectConfig* PlyfoldAnimalConfig::effectConfig() const {
    return GameConfigManager::Instance().attributeEffectConfig[effectId];
}
const UnlockConditionConfig* PlyfoldAnimalConfig::unlockConditionConfig() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockId];
}
const HabitatConfig* PlyfoldAnimalConfig::habitatConfig() const {
    return GameConfigManager::Instance().habitatConfig[habitatId];
}

}  // namespace plyfold
