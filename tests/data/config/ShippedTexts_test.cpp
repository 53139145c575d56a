/*
 * Walks the shipped records and checks that the texts their pages show exist in English and accept
 * the parameters those pages pass. The keys come from the records themselves: a display name, a
 * description, an effect id, or a condition's id with or without a suffix. ExpectText looks a key
 * up and then formats it. How many parameters a text gets often depends on the record's unlock
 * condition, so the counts here have to change together with the pages.
 */
#include <gtest/gtest.h>

#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/AchievementConfig.h"
#include "painting/config/PaintToolConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/ResearchConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/Log.h"
#include "modes/config/DecoConfig.h"
#include "world/config/CollectableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"
#include "world/config/HabitatConfig.h"

#include <exception>
#include <string>
#include <vector>

using plyfold::GameConfigManager;
using plyfold::LocalizationManager;
using plyfold::UnlockConditionType;

namespace {

// What the feature pages show of the shipped records, read in English as the game reads it: every
// key has a text of its own, and a text that takes parameters takes as many as its page passes.
class ShippedTextsTest : public testing::Test {
protected:
    ShippedTextsTest() {
        GameConfigManager::ResetInstanceForTests();
        LocalizationManager::ResetInstanceForTests();
        // Has to follow the reset, which starts the localization manager over. Naming the language
        // keeps the result from depending on the machine that runs the test.
        LocalizationManager::Instance().SetLanguage("en");
    }
    ~ShippedTextsTest() override {
        LocalizationManager::ResetInstanceForTests();
        GameConfigManager::ResetInstanceForTests();
    }

    // The key has a text, and the text formats with `parameters` arguments.
    void ExpectText(const std::string& key, size_t parameters, const std::string& shownFor) {
        const std::string text = LocalizationManager::Instance().Get(key);
        // A text equal to its key counts as missing too, since a lookup that finds nothing may
        // hand the key back. EXPECT does not stop here, so the formatting below is tried in either
        // case.
        EXPECT_TRUE(!text.empty() && text != key) << key << " (" << shownFor << ") has no English text";
        std::vector<std::string> arguments(parameters, "x");
        try {
            // The formatting is a trial with filler arguments: an exception is the sign of a
            // mismatch, and the finished text is dropped.
            LocalizationManager::Localize(key, arguments);
        } catch (const std::exception& e) {
            ADD_FAILURE() << key << " does not take " << parameters << " parameters: " << text;
        }
    }
    // The key an unlock condition shows as its requirement on the animal pages.
    static std::string RequirementKey(const plyfold::UnlockConditionConfig& condition) {
        // Conditions of other types are their own key. Habitat levels share two general texts: a
        // target of 1 takes the first key, and another target, such as 25, takes the second.
        if (condition.type != UnlockConditionType::HabitatLevel) return condition.id;
        return condition.target.Value() == engine::BigInteger(1) ? "plyfold_unlock_by_habitat" : "plyfold_unlock_by_level_habitat";
    }
    static bool NamesAHabitat(const plyfold::UnlockConditionConfig& condition) {
        // Both parts are needed: one of the four habitat types, and a targetId, because a goal
        // that counts over habitats in general has no single name to show.
        const bool habitatType = condition.type == UnlockConditionType::HabitatLevel ||
                                 condition.type == UnlockConditionType::HabitatEvoCount ||
                                 condition.type == UnlockConditionType::HabitatEvoLevel ||
                                 condition.type == UnlockConditionType::HabitatUpgradeCount;
        return habitatType && !condition.targetId.empty();
    }
    static GameConfigManager& tables() { return GameConfigManager::Instance(); }
    // As a member it is built before the constructor body runs, so it is already in place for the
    // resets and the choice of language.
    engine::LogCapture log;
};

}  // namespace

TEST_F(ShippedTextsTest, AnimalsAndHabitatsHaveNamesEffectsAndRequirements) {
    // displayName, like desc below, gives a key and not a finished text, so it can go straight to
    // ExpectText.
    for (const plyfold::HabitatConfig& habitat : tables().habitatConfig) ExpectText(habitat.displayName(), 0, habitat.id);
    for (const plyfold::PlyfoldAnimalConfig& animal : tables().plyfoldAnimalConfig) {
        ExpectText(animal.displayName(), 0, animal.id);
        ExpectText(animal.desc(), 0, animal.id);
        if (!animal.effectId.empty()) ExpectText(animal.effectId, 0, animal.id);
        // An animal without a condition has no requirement to show. Both habitat level texts are
        // tried with two arguments, the one for target 1 included; a condition that is its own key
        // gets none.
        if (const plyfold::UnlockConditionConfig* condition = animal.unlockConditionConfig())
            ExpectText(RequirementKey(*condition), condition->type == UnlockConditionType::HabitatLevel ? 2 : 0, animal.id);
    }
}

TEST_F(ShippedTextsTest, QuestsAchievementsAndResearchReadWithTheirParameters) {
    for (const plyfold::QuestConfig& quest : tables().questConfig) {
        const plyfold::UnlockConditionConfig* goal = quest.unlockCondition();
        // A quest must have a goal, since the parameter count below is worked out from it. The
        // assertion ends the test at the first quest without one.
        ASSERT_NE(goal, nullptr) << quest.id;
        // A goal on a habitat shows the habitat's name and the target.
        ExpectText(quest.displayName(), NamesAHabitat(*goal) ? 2 : 0, quest.id);
    }
    for (const plyfold::AchievementConfig& achievement : tables().achievementConfig) {
        const plyfold::UnlockConditionConfig* goal = achievement.unlockConditionConfig();
        ASSERT_NE(goal, nullptr) << achievement.id;
        ExpectText(achievement.displayName(), 1, achievement.id);
        // The description gets a second argument whenever the goal names a target of whatever
        // kind. A quest's text is stricter and gets its two only when that target is a habitat.
        ExpectText(achievement.desc(), goal->targetId.empty() ? 1 : 2, achievement.id);
    }
    for (const plyfold::ResearchConfig& research : tables().researchConfig) {
        ExpectText(research.displayName(), 0, research.id);
        ExpectText(research.desc(), 1, research.id);
    }
}

TEST_F(ShippedTextsTest, ShopPackagesExplorationsAndCollectablesHaveTheirTexts) {
    for (const plyfold::ShopPackageConfig& package : tables().shopPackageConfig) {
        ExpectText(package.displayName(), 0, package.id);
        ExpectText(package.desc(), 0, package.id);
        const plyfold::ShopPackageVisualSetupConfig* visual = package.visualconfig();
        // A package may have no visual setup, which is passed over. Only those in this group need
        // the extra text, whose key is the package id with a suffix.
        if (visual && visual->group == plyfold::ShopPackageGroup::skip_ad_featured)
            ExpectText(package.id + "_subscription_info", 0, package.id);
    }
    for (const plyfold::ExplorationAreaConfig& area : tables().explorationConfig) {
        ExpectText(area.displayName(), 0, area.id);
        // The key is built from the condition's id alone, so the condition's record is not looked
        // up. An area that needs no unlocking has no such text.
        if (!area.unlockId.empty()) ExpectText(area.unlockId + "_desc", 0, area.id);
    }
    for (const plyfold::ExplorationOptionConfig& option : tables().explorationOptionConfig)
        if (!option.unlockId.empty()) ExpectText(option.unlockId + "_desc", 0, option.id);
    // The book shows each collectable by the name of what it stands for.
    for (const plyfold::CollectableConfig& collectable : tables().collectableConfig) {
        // A collectable is followed in two steps: its unlockId gives the condition, and the
        // condition's targetId names the thing collected. A DecoCount condition, for example,
        // leads to a record in decoConfig. An empty unlockId gives null here, so a collectable
        // must have a condition, unlike the explorations above.
        const plyfold::UnlockConditionConfig* condition = tables().unlockConditionConfig[collectable.unlockId];
        ASSERT_NE(condition, nullptr) << collectable.id;
        // The three tables hold different record types, and their common base is enough to ask for
        // a display name. A condition type outside these three leaves the pointer null and fails
        // the assertion below, so a new kind of collectable needs its own line here.
        const plyfold::StaticGameConfig* target = nullptr;
        if (condition->type == UnlockConditionType::NormalPlyfoldCount) target = tables().plyfoldAnimalConfig[condition->targetId];
        if (condition->type == UnlockConditionType::DecoCount) target = tables().decoConfig[condition->targetId];
        if (condition->type == UnlockConditionType::PaintTool) target = tables().paintToolConfig[condition->targetId];
        ASSERT_NE(target, nullptr) << collectable.id << " stands for nothing the book can show";
        ExpectText(target->displayName(), 0, collectable.id);
    }
    // Stands last so that it covers the messages of the lookups above, both in the tables and in
    // the texts.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}
