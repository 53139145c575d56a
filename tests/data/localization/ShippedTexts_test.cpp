// Every key the shipped game shows a player has its English text: a key without one is shown as
// itself ("fox_name" on a card, "claim" on a button). The keys come from three places: the
// templates and scenes (the keys of their localised texts and text switches), the tables (the
// name and description keys of the records the pages tell players about), and the pages' code,
// which names its keys as literals in the localising calls and is read from the sources here.
#include "support/BuildPaths.h"

#include "economy/PurchaseResultMsg.h"
#include "engine/core/EnumInfo.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& ContentDir() {
    static const fs::path dir(testing_support::BuildPaths::ContentDir());
    return dir;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::json::JsonValue ReadJson(const fs::path& path) { return engine::json::JsonParser::Parse(ReadFile(path)); }

// The English keys with a text that is not empty.
std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(ContentDir() / "Localization" / "en")) {
        if (entry.path().extension() != ".json") continue;
        const auto doc = ReadJson(entry.path());
        const auto* names = doc.Find("keys");
        const auto* texts = doc.Find("values");
        if (!names || !texts) continue;
        const size_t count = std::min(names->Elements().size(), texts->Elements().size());
        for (size_t i = 0; i < count; ++i)
            if (texts->Elements()[i].IsString() && !texts->Elements()[i].GetString().empty())
                keys.emplace(names->Elements()[i].GetString());
    }
    return keys;
}

// Each key with where it was named, for the failure message.
using NamedKeys = std::map<std::string, std::string>;

void TemplateKeys(NamedKeys& out) {
    for (const auto& entry : fs::recursive_directory_iterator(ContentDir())) {
        const auto ext = entry.path().extension();
        if (ext != ".template" && ext != ".scene") continue;
        const std::string where = fs::relative(entry.path(), ContentDir()).string();
        const auto doc = ReadJson(entry.path());
        const auto* objects = doc.Find("objects");
        for (const auto& object : objects ? objects->Elements() : std::span<const engine::json::JsonValue>()) {
            const auto* components = object.Find("components");
            for (const auto& component : components ? components->Elements() : std::span<const engine::json::JsonValue>()) {
                const auto* type = component.Find("type");
                const auto* fields = component.Find("fields");
                if (!type || !type->IsString() || !fields) continue;
                const std::string_view kind = type->GetString();
                if (kind == "plyfold.LocalizeText" || kind == "plyfold.LocalizeTextPic") {
                    if (const auto* key = fields->Find("key"); key && key->IsString() && !key->GetString().empty())
                        out.emplace(std::string(key->GetString()), where);
                } else if (kind == "plyfold.TextSwitch") {
                    if (const auto* values = fields->Find("textValues"))
                        for (const auto& value : values->Elements())
                            if (value.IsString() && !value.GetString().empty()) out.emplace(std::string(value.GetString()), where);
                }
            }
        }
    }
}

// The records players read about, by the keys their pages build from the ids: names and
// descriptions of animals, habitats, areas, decorations, tickets, shop packages, power-ups and
// quests; the descriptions of unlock conditions (told when a locked thing is tapped); the
// currency names the not-enough messages put in.
void TableKeys(NamedKeys& out) {
    struct Shown {
        const char* table;
        std::vector<const char*> suffixes;
    };
    const Shown shown[] = {
        {"PlyfoldAnimalVisualConfig", {"_name", "_desc"}}, {"HabitatVisualConfig", {"_name"}},
        {"IslandConfig", {"_name"}},                       {"BoxConfig", {"_name"}},
        {"DecoConfig", {"_name"}},                         {"ScratchTicketConfig", {"_name", "_desc"}},
        {"ShopPackageConfig", {"_name", "_desc"}},         {"PowerupRewardConfig", {"_name", "_desc"}},
        {"QuestConfig", {"_name", "_desc"}},               {"ExplorationAreaConfig", {"_name"}},
        {"UnlockConditionConfig", {"_desc"}},              {"AchievementConfig", {"_name", "_desc"}},
    };
    for (const Shown& table : shown) {
        const fs::path file = ContentDir() / "GameData" / table.table / (std::string(table.table) + "Asset.json");
        const auto doc = ReadJson(file);
        const auto* rows = doc.Find("data");
        ASSERT_NE(rows, nullptr) << file;
        for (const auto& row : rows->Elements()) {
            const auto* id = row.IsObject() ? row.Find("id") : nullptr;
            if (!id || !id->IsString()) continue;
            for (const char* suffix : table.suffixes) out.emplace(std::string(id->GetString()) + suffix, table.table);
        }
    }
    const auto currencies = ReadJson(ContentDir() / "GameData" / "CurrencyConfig" / "CurrencyConfigAsset.json");
    for (const auto& row : currencies.Find("data")->Elements()) {
        const auto* type = row.IsObject() ? row.Find("type") : nullptr;
        if (type && type->IsString() && type->GetString() == "Normal") out.emplace(std::string(row.Find("id")->GetString()), "CurrencyConfig");
    }
}

// The literal keys of the calls that take keys: the localisation lookups, the messages, dialogs
// and reward pages of the popup layer, the play page's title and messages. A literal that ends in
// "_" begins a family of keys, which the code completes ("purchaseresultmsg_" and any result but
// success).
void CodeKeys(NamedKeys& out) {
    const std::regex call(R"((?:Localize|ShowMessage|ShowMsgPopup\w*|ShowConfirmationPopup\w*|ShowCurrencyRewardPopup|ShowVirtualItemPopup\w*|SetMessage|SetTitle|SetKeyText)\s*\(([^;{]*))");
    const std::regex literal(R"re("([a-z][a-z0-9_]*)")re");
    for (const auto& entry : fs::recursive_directory_iterator(ContentDir().parent_path() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator c(text.begin(), text.end(), call), end; c != end; ++c) {
            const std::string arguments = (*c)[1].str();
            for (std::sregex_iterator l(arguments.begin(), arguments.end(), literal); l != end; ++l) {
                const std::string key = (*l)[1].str();
                if (key.back() != '_') out.emplace(key, entry.path().filename().string());
            }
        }
    }
    for (const auto& name : engine::Enum::Names<plyfold::PurchaseResultMsg>()) {
        if (name == "Succeeded") continue;  // a success shows what was bought, never this toast
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        out.emplace("purchaseresultmsg_" + lower, "PurchaseResultMsg");
    }
}

TEST(ShippedKeysTest, EveryKeyTheTemplatesTablesAndPagesNameHasEnglishText) {
    const std::set<std::string> english = EnglishKeys();
    ASSERT_GT(english.size(), 100u) << "the English texts were not found";
    NamedKeys named;
    TemplateKeys(named);
    const size_t fromTemplates = named.size();
    TableKeys(named);
    const size_t fromTables = named.size() - fromTemplates;
    CodeKeys(named);
    EXPECT_GT(fromTemplates, 40u);
    EXPECT_GT(fromTables, 60u);
    EXPECT_GT(named.size() - fromTemplates - fromTables, 40u) << "the pages' keys were not found in the sources";
    for (const auto& [key, where] : named) EXPECT_TRUE(english.count(key)) << key << " (named by " << where << ") has no English text";
}

}  // namespace
