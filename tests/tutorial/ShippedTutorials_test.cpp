// Every tutorial the main scene ships, read as the manager reads it and checked against the
// started game: its step kinds are registered, each scene object a step names is there once the
// page it lies on is open, each text it shows has an English text, each condition it waits for
// names a record that exists, and a tutorial started by a condition can be started at all.
#include "tutorial/ShippedTutorialsFixture.h"

#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/UnlockConditionType.h"
#include "engine/assets/Resources.h"
#include "engine/core/EnumInfo.h"
#include "engine/json/Json.h"
#include "tutorial/DialogStep.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace shipped_tutorials {
namespace {

// What one tutorial refers to, each entry with the place it was named at.
struct References {
    std::vector<std::pair<std::string, std::string>> paths;  // scene path, where
    std::vector<std::pair<std::string, std::string>> keys;   // text key, where
    std::vector<std::pair<std::string, std::string>> configs;  // unlock-condition id, where
    std::vector<std::pair<std::string, std::string>> pages;  // page a show condition waits for, where
    std::vector<std::pair<std::string, std::string>> checkpoints;  // tutorial a condition waits for, where
};

constexpr const char* kPathFields[] = {"TargetPath", "ButtonPath", "PanelPath", "Path", "ViewPath"};

std::string Text(const engine::json::JsonValue* value) {
    return value && value->IsString() ? std::string(value->GetString()) : std::string();
}
bool Flag(const engine::json::JsonValue* value) { return value && value->IsBool() && value->GetBool(); }

// An ad-hoc condition's kind, written by name or by number.
bool IsType(const engine::json::JsonValue* value, plyfold::UnlockConditionType type) {
    if (!value) return false;
    if (value->IsString()) return value->GetString() == engine::Enum::GetName(type);
    return value->IsNumber() && value->NumberText() == std::to_string(static_cast<int>(type));
}

void AdHoc(const engine::json::JsonValue& record, const std::string& where, References& out) {
    const std::string target = Text(record.Find("targetId"));
    if (target.empty()) return;
    if (IsType(record.Find("type"), plyfold::UnlockConditionType::ViewPanelShow)) out.pages.emplace_back(target, where);
    if (IsType(record.Find("type"), plyfold::UnlockConditionType::CompleteTutorial))
        out.checkpoints.emplace_back(target, where);
}

// Walks the tutorial as written out again, so fields left at their defaults are seen too.
void Collect(const engine::json::JsonValue& value, const std::string& where, References& out) {
    if (value.IsArray()) {
        for (const auto& element : value.Elements()) Collect(element, where, out);
        return;
    }
    if (!value.IsObject()) return;
    const std::string type = Text(value.Find("$type"));
    const std::string here = type.empty() ? where : where + " > " + type + " \"" + Text(value.Find("name")) + "\"";
    if (!type.empty()) {
        for (const char* field : kPathFields)
            if (std::string path = Text(value.Find(field)); !path.empty()) out.paths.emplace_back(path, here);
        if (std::string key = Text(value.Find("DialogKey")); !key.empty()) out.keys.emplace_back(key, here);
        if (std::string key = Text(value.Find("Key")); !key.empty())
            for (const auto& page : plyfold::DialogStep::SplitKeys(key)) out.keys.emplace_back(page, here);
        // Condition steps: a table record, or an ad-hoc condition in the step's own fields.
        if (value.Find("configId")) {
            if (Flag(value.Find("useConfig"))) {
                if (std::string id = Text(value.Find("configId")); !id.empty()) out.configs.emplace_back(id, here);
            } else {
                AdHoc(value, here, out);
            }
        }
    } else if (value.Find("useConfig") && value.Find("targetId") && value.Find("target")) {
        // A condition record: with useConfig its target id names the table record.
        if (Flag(value.Find("useConfig"))) {
            if (std::string id = Text(value.Find("targetId")); !id.empty()) out.configs.emplace_back(id, where);
        } else {
            AdHoc(value, where, out);
        }
    }
    for (const auto& member : value.Members()) Collect(member.value, here, out);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

class ShippedTutorials : public ShippedTutorialsTest {};

TEST_F(ShippedTutorials, EveryStepNamesRegisteredKindsObjectsOfTheSceneEnglishTextsAndKnownConditions) {
    WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    plyfold::TutorialManager* manager = plyfold::TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    const std::vector<ShippedTutorial> shipped = Shipped();
    ASSERT_FALSE(shipped.empty()) << "the main scene lists its tutorial files";

    plyfold::TutorialTypes::Register();
    auto& texts = plyfold::LocalizationManager::Instance();
    texts.SetLanguage("en");
    auto& conditions = plyfold::GameConfigManager::Instance().unlockConditionConfig;
    // Paths by the page they lie on, checked once that page is open.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byPage;

    for (const ShippedTutorial& file : shipped) {
        SCOPED_TRACE(file.path);
        const std::optional<std::string> json = engine::Resources::LoadText(file.path);
        ASSERT_TRUE(json) << "no file for " << file.path;
        std::shared_ptr<plyfold::Tutorial> tutorial;
        try {
            tutorial = engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(*json, engine::json::JsonSettings());
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.path << " does not read (a step kind that is not registered?): " << e.what();
            continue;
        }
        ASSERT_TRUE(tutorial);
        const std::string name = engine::Enum::GetName(tutorial->checkpoint);
        EXPECT_EQ(tutorial->name(), name) << "the file is named after its checkpoint";
        ASSERT_EQ(manager->GetTutorial(tutorial->checkpoint) != nullptr, true) << "the manager holds " << name;
        const auto& list = file.dynamic ? manager->dynamicTutorials : manager->tutorials;
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& t) { return t && t->checkpoint == tutorial->checkpoint; }))
            << name << " stands in the list it was read for";
        if (file.dynamic) {
            EXPECT_TRUE(tutorial->CheckValidStartCondition()) << name << " would never start";
        }

        References refs;
        engine::json::JsonValue written;
        ASSERT_TRUE(engine::json::detail::ParseDocument(engine::json::Serialize(tutorial), engine::json::JsonSettings(), written));
        Collect(written, name, refs);
        if (tutorial->useConditionConfig) refs.configs.emplace_back(tutorial->startConditionId, name + " start");
        if (tutorial->confirmStart) {
            refs.keys.emplace_back("start_" + Lower(name) + "_tutorial_message", name + " confirmation");
            refs.keys.emplace_back("btn_ok", name + " confirmation");
            refs.keys.emplace_back("btn_cancel", name + " confirmation");
        }

        for (const auto& [key, where] : refs.keys) EXPECT_TRUE(texts.ContainsKey(key)) << where << ": no English text for " << key;
        for (const auto& [id, where] : refs.configs) EXPECT_NE(conditions[id], nullptr) << where << ": no unlock condition " << id;
        for (const auto& [page, where] : refs.pages)
            EXPECT_TRUE(static_cast<bool>(plyfold::ViewManager::Instance()->ViewPanelShowAsObservable(page)))
                << where << ": no page " << page << " to wait for";
        for (const auto& [checkpoint, where] : refs.checkpoints)
            EXPECT_TRUE(engine::Enum::TryParse<plyfold::TutorialCheckpoint>(checkpoint).has_value())
                << where << ": no tutorial " << checkpoint;
        for (const auto& entry : refs.paths) byPage[PageOf(entry.first)].push_back(entry);
    }

    for (const auto& [page, paths] : byPage) {
        SCOPED_TRACE("page " + page);
        const auto route = Routes().find(page);
        if (route != Routes().end()) {
            ASSERT_TRUE(route->second.open(*this)) << "the page " << page << " opens";
        }
        // Objects the player's own action switches on (a finish button, a second tab) are
        // there, only not yet shown.
        for (const auto& [path, where] : paths)
            EXPECT_NE(engine::FindGameObject(path, true), nullptr)
                << where << ": nothing at " << path
                << (route == Routes().end() ? " (a page the test cannot reach: add its route to the fixture)" : "");
        if (route != Routes().end()) route->second.close(*this);
    }
}

}  // namespace
}  // namespace shipped_tutorials
