/*
 * Applies a JSON configuration to a tuning record and reports the first reason to refuse it. Apply
 * goes from cheap checks on the parsed tree (object, no "$type", version keys as text) to filling
 * the record, and then tests the filled record against the table in Rules. Because the record is
 * written before its values are judged, the caller has to pass a copy and use it only when no
 * reason comes back. Range rules run just for the fields the configuration names, with one
 * exception for the pair of offline limits.
 */
#include "services/RemoteConfigValidator.h"

#include "data/GameJsonSerializationSettings.h"
#include "economy/config/GameFormulaConfig.h"
#include "engine/json/Json.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonSerializationException.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace plyfold {
namespace {

// In seconds, the unit of the interval fields that the rules limit with it.
constexpr double kDay = 86400;

// One check on the filled record. The field is the JSON member name that switches the rule on, and
// the expectation completes the message "field X: must be ...".
struct Rule {
    const char* field;
    const char* expectation;
    std::function<bool(const GameFormulaConfig&)> holds;
};

// Both ends are allowed: a chance of 0 or 1 passes and 1.01 does not. NaN and infinity are
// refused.
bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }
// Zero is refused while the upper end is allowed, so with kDay as the limit 86400 passes and 86401
// does not.
bool Positive(double value, double high) { return std::isfinite(value) && value > 0 && value <= high; }

// Built once, at the first call. The order of the table decides which field is reported when
// several are wrong.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules{
        {"id", "a name", [](const GameFormulaConfig& c) { return !c.id.empty(); }},
        {"startCoin", "0 or more", [](const GameFormulaConfig& c) { return c.startCoin.Value() >= engine::BigInteger(); }},
        {"baseNormalAnimalCost", "above 0",
         [](const GameFormulaConfig& c) { return c.baseNormalAnimalCost.Value() > engine::BigInteger(); }},
        {"gachaAnimalUpgradeCost", "a list of prices above 0",
         [](const GameFormulaConfig& c) {
             // An empty list has no bad price in it and would pass the loop below, so it has to be
             // refused separately. In the loop one bad entry is enough: 100, 0, 300 is refused.
             if (c.gachaAnimalUpgradeCost.empty()) return false;
             for (int32_t price : c.gachaAnimalUpgradeCost)
                 if (price <= 0) return false;
             return true;
         }},
        {"baseHeartIncome", "0 or more", [](const GameFormulaConfig& c) { return c.baseHeartIncome >= 0; }},
        {"baseHeartIncomeInterval", "above 0 s and at most a day",
         [](const GameFormulaConfig& c) { return Positive(c.baseHeartIncomeInterval, kDay); }},
        {"baseDoubleHeartChance", "from 0 to 1",
         [](const GameFormulaConfig& c) { return Within(c.baseDoubleHeartChance, 0, 1); }},
        {"autoCollectTime", "above 0 s and at most a day",
         [](const GameFormulaConfig& c) { return Positive(c.autoCollectTime, kDay); }},
        {"researchMaxTier", "from 0 to 1000", [](const GameFormulaConfig& c) { return Within(c.researchMaxTier, 0, 1000); }},
        {"researchTierUpgradeCost", "0 or more", [](const GameFormulaConfig& c) { return c.researchTierUpgradeCost >= 0; }},
        {"researchTierUpgradeCostType", "a currency key",
         [](const GameFormulaConfig& c) { return !c.researchTierUpgradeCostType.empty(); }},
        {"baseMaxOfflineRewardTime", "above 0 s and at most 30 days",
         [](const GameFormulaConfig& c) { return Positive(static_cast<double>(c.baseMaxOfflineRewardTime), 30 * kDay); }},
        {"minOfflineRewardTime", "0 s or more and not above baseMaxOfflineRewardTime",
         [](const GameFormulaConfig& c) {
             // Compares two fields of the record, so whichever of them the configuration leaves
             // out takes part with the value the record already had.
             return c.minOfflineRewardTime >= 0 && c.minOfflineRewardTime <= c.baseMaxOfflineRewardTime;
         }},
        {"offlineRewardAdBoostMultiplier", "above 0 and at most 1000",
         [](const GameFormulaConfig& c) { return Positive(c.offlineRewardAdBoostMultiplier, 1000); }},
        {"offlineRewardMultiplier", "above 0 and at most 1000",
         [](const GameFormulaConfig& c) { return Positive(c.offlineRewardMultiplier, 1000); }},
        {"baseMaterialBoxSize", "from 1 to 100000",
         [](const GameFormulaConfig& c) { return Within(c.baseMaterialBoxSize, 1, 100000); }},
        {"ratingPopupInterval", "0 s or more and at most a year",
         [](const GameFormulaConfig& c) { return Within(c.ratingPopupInterval, 0, 365 * kDay); }},
        {"explorationAdSpeedupTime", "above 0 s and at most a week",
         [](const GameFormulaConfig& c) { return Positive(c.explorationAdSpeedupTime, 7 * kDay); }},
    };
    return rules;
}

// The path of the first "$type" member, or empty.
std::string FindTypeName(const engine::json::JsonValue& value, const std::string& path) {
    // Goes through members and elements depth first. For {"a":[{"$type":"x"}]} the path grows from
    // "a" to "a[0]" to "a[0].$type", which is what is returned.
    if (value.IsObject()) {
        for (const auto& member : value.Members()) {
            const std::string name(member.Name());
            const std::string here = path.empty() ? name : path + "." + name;
            if (name == "$type") return here;
            std::string inner = FindTypeName(member.value, here);
            if (!inner.empty()) return inner;
        }
    } else if (value.IsArray()) {
        size_t i = 0;
        for (const auto& element : value.Elements()) {
            std::string inner = FindTypeName(element, path + "[" + std::to_string(i++) + "]");
            if (!inner.empty()) return inner;
        }
    }
    return {};
}

// The game's own configuration settings with two changes, so that values are read the same way as
// in the game's files but errors are not passed over. The copy is made once, at the first use.
const engine::json::JsonSettings& StrictSettings() {
    static const engine::json::JsonSettings settings = [] {
        engine::json::JsonSettings strict = GameJsonSerializationSettings::GameConfigJsonSerializationSettings();
        strict.onError = {};  // a value that cannot be read refuses the configuration
        strict.typeNames = engine::json::JsonTypeNameHandling::None;
        return strict;
    }();
    return settings;
}

}  // namespace

// Returns nullopt when the configuration was accepted. Refusals before PopulateFromValue leave the
// record untouched; later ones leave it partly or wholly overwritten.
std::optional<std::string> RemoteConfigValidator::Apply(const std::string& json, GameFormulaConfig& record) {
    engine::json::JsonValue value;
    try {
        value = engine::json::JsonParser::Parse(json);
    } catch (const std::exception& e) {
        return std::string("the configuration is not JSON: ") + e.what();
    }
    if (!value.IsObject()) return std::string("the configuration is not a JSON object");
    // Searched in the whole tree, also under members the record does not know, and before anything
    // is read into the record.
    if (std::string at = FindTypeName(value, ""); !at.empty()) return "\"$type\" at " + at + " is not accepted";
    for (const char* key : {"appVersion", "tosVersion"}) {
        // A missing key is fine, but null is not text and is refused like a number.
        const engine::json::JsonValue* version = value.Find(key);
        if (version && !version->IsString()) return std::string("field ") + key + ": must be text";
    }
    try {
        // With no error handler in the settings, a value of the wrong kind ends in the exception
        // caught below, whose path names the field for the message.
        engine::json::PopulateFromValue(value, record, StrictSettings());
    } catch (const engine::json::JsonSerializationException& e) {
        return "field " + (e.Path().empty() ? std::string("?") : e.Path()) + ": " + e.what();
    }
    // Only names from the top level are collected, as the rules are about fields of the record
    // itself.
    std::set<std::string> named;
    for (const auto& member : value.Members()) named.insert(std::string(member.Name()));
    // The lower offline limit is checked against the upper one also when only the upper one came.
    if (named.contains("baseMaxOfflineRewardTime")) named.insert("minOfflineRewardTime");
    // Fields that are not named keep the record's own values and are not judged. Example: the
    // record has a minimum of 600 and the configuration sends only a maximum of 300. The maximum
    // passes its own rule, the minimum's rule was added above, 600 <= 300 fails, and the message
    // names minOfflineRewardTime.
    for (const Rule& rule : Rules())
        if (named.contains(rule.field) && !rule.holds(record))
            return std::string("field ") + rule.field + ": must be " + rule.expectation;
    return std::nullopt;
}

}  // namespace plyfold
