/*
 * Turns effect records into live effects whose strength follows a count and a level.
 * CreateEffectFromConfig walks a record, recursing into the members of a composite, and a single
 * effect gets three attributes: count, level and a value whose formula depends on the other two.
 * Which formula it gets is settled once, at creation, while the count or level it uses is read
 * anew at each evaluation. A missing record or level table travels back up as an empty formula or
 * a null effect, so the caller gets a whole effect or none.
 */
#include "economy/PlyfoldAttributeEffect.h"

#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeArithmetic.h"
#include "economy/AttributeKeys.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "engine/core/Log.h"

#include <cmath>

namespace plyfold {

// The base class is initialized before the members, so targetId goes to it as a copy; moving it
// there would leave nothing for the member of the same name, which takes the parameter's contents
// last.
PlyfoldAttributeEffect::PlyfoldAttributeEffect(std::string tag, std::string attribute,
                                               AttributeEffectOperation operation,
                                               AttributeEffectTargetingType targetingType, std::string targetId,
                                               AttributeSet attributes, AttributeEffectType effectType,
                                               std::string name)
    : AttributeEffect(std::move(tag), std::move(attribute), operation, targetingType, targetId,
                      std::move(attributes), effectType),
      name(std::move(name)),
      targetId(std::move(targetId)) {}

PlyfoldAttributeEffect::PlyfoldAttributeEffect(std::string tag, AttributeEffectType effectType,
                                               std::vector<std::shared_ptr<PlyfoldAttributeEffect>> subEffects,
                                               std::string name)
    : AttributeEffect(std::move(tag), effectType, std::move(subEffects)), name(std::move(name)) {}

// Count and level are handed down unchanged, so the members of a composite all start from the same
// pair. The name is shared with them too, while each member takes its tag from its own record.
std::shared_ptr<PlyfoldAttributeEffect> PlyfoldAttributeEffect::CreateEffectFromConfig(
    const AttributeEffectConfig* effectConfig, int32_t count, int32_t level, const std::string& name) {
    if (!effectConfig) return nullptr;
    switch (effectConfig->effectType) {
        case AttributeEffectType::Single:
            return CreateSingleEffect(*effectConfig, count, level, name);
        case AttributeEffectType::Composite: {
            std::vector<std::shared_ptr<PlyfoldAttributeEffect>> members;
            members.reserve(effectConfig->compositeIds.size());
            for (const std::string& id : effectConfig->compositeIds) {
                const AttributeEffectConfig* memberConfig = GameConfigManager::Instance().attributeEffectConfig[id];
                std::shared_ptr<PlyfoldAttributeEffect> member = CreateEffectFromConfig(memberConfig, count, level, name);
                // One failed member drops the whole composite, including members already built, so
                // that a partly working effect never reaches the game. Null here covers an absent
                // record, an unsupported effect type and a level table that is missing or empty.
                if (!member) {
                    engine::Log::Error("[AttributeEffect] Composite effect " + effectConfig->id +
                                       " cannot be built: member " + id + " is missing");
                    return nullptr;
                }
                members.push_back(std::move(member));
            }
            return std::make_shared<PlyfoldAttributeEffect>(effectConfig->tag, AttributeEffectType::Composite,
                                                            std::move(members), name);
        }
        default:
            return nullptr;
    }
}

std::shared_ptr<PlyfoldAttributeEffect> PlyfoldAttributeEffect::CreateSingleEffect(
    const AttributeEffectConfig& effectConfig, int32_t count, int32_t level, const std::string& name) {
    // Count and level are attributes rather than plain numbers so that the value can name them as
    // dependencies and the formula can read their current state.
    auto countAttribute = std::make_shared<AttrInt>();
    countAttribute->SetValue(count);
    auto levelAttribute = std::make_shared<AttrInt>();
    levelAttribute->SetValue(level);

    // Both attributes must hold their values before this call, because the choice of formula reads
    // the count at once.
    std::function<double()> formula = GetAttributeEffectValueFormula(effectConfig, countAttribute, levelAttribute);
    if (!formula) return nullptr;
    auto valueAttribute = std::make_shared<AttrDouble>();
    valueAttribute->SetFormula(std::move(formula)).AddDependencies({countAttribute.get(), levelAttribute.get()});

    AttributeSet parameters;
    parameters.Set(AttributeKeys::AttributeEffect::Count, countAttribute);
    parameters.Set(AttributeKeys::AttributeEffect::Level, levelAttribute);
    parameters.Set(AttributeKeys::AttributeEffect::Value, valueAttribute);
    return std::make_shared<PlyfoldAttributeEffect>(effectConfig.tag, effectConfig.attribute, effectConfig.operation,
                                                    effectConfig.targetingType, effectConfig.targetId,
                                                    std::move(parameters), effectConfig.effectType, name);
}

double PlyfoldAttributeEffect::GetAttributeEffectValue(const AttributeEffectConfig& effectConfig,
                                                       int32_t countOrLevel) {
    return GetAttributeEffectValue(effectConfig.operation, effectConfig.value, countOrLevel);
}

// With value 1.5 and n = 3, an add gives 4.5 and a cumulative multiplier 3.375. With n = 0 the
// first gives 0 and the second 1, so neither has an effect; an override ignores n.
double PlyfoldAttributeEffect::GetAttributeEffectValue(AttributeEffectOperation operation, double value,
                                                       int32_t countOrLevel) {
    switch (operation) {
        case AttributeEffectOperation::Add:
        case AttributeEffectOperation::AdditiveMultiplier:
            return value * countOrLevel;
        case AttributeEffectOperation::CumulativeMultiplier:
            return std::pow(value, countOrLevel);
        case AttributeEffectOperation::Override:
            return value;
        default:
            AttributeArithmetic::ThrowNotImplemented(operation);
    }
}

std::function<double()> PlyfoldAttributeEffect::GetAttributeEffectValueFormula(
    const AttributeEffectConfig& effectConfig, const std::shared_ptr<AttrInt>& count,
    const std::shared_ptr<AttrInt>& level) {
    // The branch is picked here and not revisited. An effect built with count 1 and a level table
    // keeps reading the table even if its count later rises to 2, and one built with count 2 never
    // turns to the table.
    if (count->Value() == 1 && !effectConfig.levelTableId.empty()) {
        auto& levelTables = GameConfigManager::Instance().gachaAnimalEffectLevelTableConfig;
        // This test has to come first, as the find below dereferences its result without checking
        // it.
        if (!levelTables[effectConfig.levelTableId]) return {};
        // The record itself, kept alive by the formula even if its table is reloaded.
        std::shared_ptr<const GachaAnimalEffectLevelTableConfig> table = *levelTables.GetDict()->find(effectConfig.levelTableId);
        // An empty table must be turned away here: last would be 0, so level 1 would be clamped to
        // 0 and read index -1.
        if (table->effects.empty()) {
            engine::Log::Error("[AttributeEffect] Level table " + table->id + " has no effects");
            return {};
        }
        // The table entry is the finished strength; the record's own value and operation play no
        // part in it. Levels count from 1: with five entries, level 2 reads index 1, level 7 is
        // clamped to 5 and reads index 4, and level 0 is raised to 1 and reads index 0.
        return [table, level] {
            // A level outside the table (a shortened table, a bad save) takes the nearest entry.
            const int32_t last = static_cast<int32_t>(table->effects.size());
            int32_t current = level->Value();
            if (current < 1 || current > last) {
                engine::Log::Warning("[AttributeEffect] Level " + std::to_string(current) + " is outside level table " +
                                     table->id);
                current = current < 1 ? 1 : last;
            }
            return table->effects[static_cast<size_t>(current - 1)];
        };
    }
    // Operation and value are copied into the formula, so it does not refer back to the record
    // after creation.
    return [operation = effectConfig.operation, value = effectConfig.value, count, level] {
        // A count above 1 wins over the level: count 3 and level 5 give n = 3, while count 1 or 0
        // with level 5 gives n = 5. The two are never multiplied together.
        const int32_t n = count->Value() > 1 ? count->Value() : level->Value();
        return GetAttributeEffectValue(operation, value, n);
    };
}

}  // namespace plyfold
