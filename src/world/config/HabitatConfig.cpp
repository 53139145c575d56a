/*
 * Resolves the ids stored in a habitat record into the records they name, and forwards its texts
 * and placement from the visual record. Nothing is cached: each call goes back to the
 * GameConfigManager tables, so a caller that needs several values may hold on to visualConfig()
 * instead. A missing visual record gives null, an empty string or 0, never a failure.
 */
#include "world/config/HabitatConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const HabitatMultiplierConfig* HabitatConfig::multipliers() const {
    return GameConfigManager::Instance().habitatMultiplierConfig[multiplierConfigId];
}

const HabitatVisualConfig* HabitatConfig::visualConfig() const {
    return GameConfigManager::Instance().habitatVisualConfig[visualId];
}

// Two steps, habitat to visual record to island, so the result is null when either id is unknown.
// Callers have to check it.
const IslandConfig* HabitatConfig::island() const {
    const HabitatVisualConfig* visual = visualConfig();
    return visual ? GameConfigManager::Instance().islandConfig[visual->islandId] : nullptr;
}

std::string HabitatConfig::assetId() const {
    const HabitatVisualConfig* visual = visualConfig();
    return visual ? visual->assetId : std::string();
}

std::string HabitatConfig::islandId() const {
    const HabitatVisualConfig* visual = visualConfig();
    return visual ? visual->islandId : std::string();
}

int32_t HabitatConfig::islandIndex() const {
    const HabitatVisualConfig* visual = visualConfig();
    // Slots count from 1, so 0 cannot be mistaken for a real one.
    return visual ? visual->islandIndex : 0;
}

namespace {
// A text of the visual record, or empty without one.
template <class F>
std::string VisualText(const HabitatConfig& habitat, F text) {
    // Looked up once and tested here, so the lambdas below can take the record by reference
    // without a null check of their own.
    const HabitatVisualConfig* visual = habitat.visualConfig();
    return visual ? text(*visual) : std::string();
}
}  // namespace

// The text comes from the visual record's own method, so the key is built from the visual id, not
// the habitat's: visual id "pond" gives "pond_name".
std::string HabitatConfig::displayName() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.displayName(); });
}
std::string HabitatConfig::desc() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.desc(); });
}
std::string HabitatConfig::upgradeName() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.upgradeName(); });
}
std::string HabitatConfig::upgradeDesc() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.upgradeDesc(); });
}
std::string HabitatConfig::evolutionName() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.evolutionName(); });
}
std::string HabitatConfig::evolutionDesc() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.evolutionDesc(); });
}
std::string HabitatConfig::evolutionLevel0Desc() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.evolutionLevel0Desc(); });
}
std::string HabitatConfig::evolutionLevel0CompletedDesc() const {
    return VisualText(*this, [](const HabitatVisualConfig& v) { return v.evolutionLevel0CompletedDesc(); });
}

// Works on the interval already read into the record, so it has to run after the fields are
// filled.
void HabitatConfig::Initialize() {
    // A record read from its table has no earlier value: the refused interval falls back to the default.
    interval = PayoutIntervalCheck::Checked(interval, PayoutIntervalCheck::DefaultInterval, "HabitatConfig " + id);
}

}  // namespace plyfold
