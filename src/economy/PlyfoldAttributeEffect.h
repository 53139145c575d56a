#pragma once

#include "economy/AttributeEffect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class AttrInt;
struct AttributeEffectConfig;

// The game's attribute effect: one per owned animal kind, researched tier, material-box level and
// running world buff, built from an AttributeEffectConfig record.
class PlyfoldAttributeEffect : public AttributeEffect {
public:
    // A single effect.
    PlyfoldAttributeEffect(std::string tag, std::string attribute, AttributeEffectOperation operation,
                           AttributeEffectTargetingType targetingType, std::string targetId, AttributeSet attributes,
                           AttributeEffectType effectType, std::string name);
    // A composite of member effects.
    PlyfoldAttributeEffect(std::string tag, AttributeEffectType effectType,
                           std::vector<std::shared_ptr<PlyfoldAttributeEffect>> subEffects, std::string name);

    // The owner's label ("AnimalEffect " + animal id, a research id); empty for others.
    std::string name;
    // The habitat a HabitatSpecific effect aims at (the same as TargetId()).
    std::string targetId;

    // The effect a record describes with that count and level: a single effect, or a composite of
    // the records in its compositeIds. None for no record, another effect type, or a record it needs
    // that is missing (the table logs the missing id).
    static std::shared_ptr<PlyfoldAttributeEffect> CreateEffectFromConfig(const AttributeEffectConfig* effectConfig,
                                                                          int32_t count, int32_t level,
                                                                          const std::string& name = {});
    // The strength of a record at count or level n: value x n for adds and additive multipliers,
    // value^n for cumulative multipliers, value for overrides. Other operations throw.
    static double GetAttributeEffectValue(const AttributeEffectConfig& effectConfig, int32_t countOrLevel);
    static double GetAttributeEffectValue(AttributeEffectOperation operation, double value, int32_t countOrLevel);
    // The formula of an effect's "Value", chosen from the count at this moment: with count 1 and a
    // level table, the table's entry for the current level; otherwise the value rule for the
    // current count when above 1, else the current level. Empty when the level table is missing.
    static std::function<double()> GetAttributeEffectValueFormula(const AttributeEffectConfig& effectConfig,
                                                                  const std::shared_ptr<AttrInt>& count,
                                                                  const std::shared_ptr<AttrInt>& level);

private:
    static std::shared_ptr<PlyfoldAttributeEffect> CreateSingleEffect(const AttributeEffectConfig& effectConfig,
                                                                      int32_t count, int32_t level,
                                                                      const std::string& name);
};

}  // namespace plyfold
