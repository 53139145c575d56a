/*
 * Checks the whole save record as it is stored: its defaults, the order and form of its JSON
 * members, and what happens to old, partial or faulty text. Writing and reading both go through
 * the save-file settings, so an error in a member raises and fails the whole read. A read starts
 * from a new record and lays the stored members over it, which is why missing members keep their
 * defaults. Reactive values of the game are stored as text, so exact round trips depend on the
 * converters in those settings.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "data/GameSave.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "services/SorrelUtils.h"

#include <regex>
#include <string>
#include <vector>

using namespace plyfold;
using engine::BigInteger;
using engine::json::JsonValue;

namespace {

const engine::json::JsonSettings& SaveSettings() { return GameJsonSerializationSettings::SaveFileJsonSerializationSettings(); }

// Write and Read must use the same settings. Under others the reactive values would take a
// different form and the round trips below would not match.
std::string Write(const GameSave& save) { return engine::json::Serialize(save, SaveSettings()); }
GameSave Read(std::string_view text) { return engine::json::Deserialize<GameSave>(text, SaveSettings()); }

// Gives the names in document order, unsorted, so a comparison of two lists also checks the order
// of the members.
std::vector<std::string> MemberNames(const JsonValue& object) {
    std::vector<std::string> names;
    for (const auto& m : object.Members()) names.emplace_back(m.Name());
    return names;
}

JsonValue Parse(const std::string& text) { return engine::json::JsonParser::Parse(text); }

BigInteger Pow10(unsigned long n) { return BigInteger::Pow(BigInteger(10), n); }

// Quiet the desktop analytics log so that the tests see only what they look for.
class GameSaveTest : public ::testing::Test {
protected:
    // The switch is global to the process, so TearDown has to turn it on again for the tests that
    // follow.
    void SetUp() override { SorrelUtils::SetLogServiceEnabled(false); }
    void TearDown() override { SorrelUtils::SetLogServiceEnabled(true); }
};

}  // namespace

TEST_F(GameSaveTest, NewRecordIsCompleteWithItsDefaults) {
    GameSave save;
    EXPECT_TRUE(save.isNewSave);
    // A new record has no version yet: the list of integers is absent, not empty, and is written
    // as null in the next test.
    EXPECT_FALSE(save.gameVersion.Valid());
    EXPECT_FALSE(save.gameVersion.versionIntegers.has_value());
    // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(save.playerData.playerId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << save.playerData.playerId;
    // The id is made anew for each record, so two new saves must differ. Code that compares whole
    // new records has to allow for that.
    EXPECT_NE(GameSave().playerData.playerId, save.playerData.playerId);

    const CommonSettingDataCollection& settings = save.commonSettingData;
    EXPECT_EQ(settings.language, "");
    EXPECT_EQ(settings.bgmVolume, 1.0f);
    EXPECT_EQ(settings.sfxVolume, 1.0f);
    EXPECT_FALSE(settings.defaultGameQualityPicked);
    EXPECT_EQ(settings.gameQualityLevel.Value(), 0);
    EXPECT_TRUE(settings.notificationOn);
    EXPECT_TRUE(settings.weatherOn.Value());
    EXPECT_TRUE(settings.playAddAnimalAnimation);
    EXPECT_TRUE(settings.playEvolveHabitatAnimation);

    EXPECT_FALSE(save.cloudSaveData.isLinkedToCloud);
    EXPECT_EQ(save.cloudSaveData.cloudSaveTime, 0.0);
    EXPECT_TRUE(save.currency.empty());
    EXPECT_EQ(save.habitatData.habitats.Count(), 0u);
    EXPECT_EQ(save.plyfoldAnimalData.plyfoldAnimals.Count(), 0u);
    EXPECT_EQ(save.researchData.currentTier.Value(), 0);
    EXPECT_EQ(save.offlineRewardData.offlineTime.Value(), 0);
    EXPECT_EQ(save.materialBoxData.level.Value(), 0);
    EXPECT_EQ(save.craftingData.timer, nullptr);
    EXPECT_EQ(save.tutorialData.finished.Count(), 0u);
    EXPECT_EQ(save.renderDataCollection.renderData.Count(), 0u);
}

TEST_F(GameSaveTest, MembersAreWrittenInRecordOrder) {
    JsonValue json = Parse(Write(GameSave()));
    // These are the stored names, so spellings such as "poweupRewardData" have to stay. Under
    // another spelling the section would be read as an unknown member, and the record would
    // silently keep its defaults.
    const std::vector<std::string> expected = {
        "isNewSave", "gameVersion", "cloudSaveData", "playerData", "currency", "habitatData", "plyfoldAnimalData",
        "researchData", "poweupRewardData", "gameTimeData", "offlineRewardData", "questData", "achievementData",
        "materialBoxData", "craftingData", "unlockConditionRecord", "shopData", "plyfoldWorldEffectData", "decoData",
        "tutorialData", "renderDataCollection", "commonSettingData", "dailyRewardData", "eventMissionData",
        "explorationData", "collectablePaintToolData", "collectableData", "customizationData", "scratchTicketData",
        "adjustEventRecordData"};
    EXPECT_EQ(MemberNames(json), expected);
    EXPECT_EQ(MemberNames(*json.Find("playerData")),
              (std::vector<std::string>{"playerId", "playerName", "questionnaireShown", "questionnaireFinished",
                                        "questionnaireRewarded", "remoteConfigJson", "lastRatingPopupTime", "rated",
                                        "socialMediaRewardedFlags", "waitingForSocialMediaReward", "tosVersion"}));
    EXPECT_EQ(MemberNames(*json.Find("cloudSaveData")),
              (std::vector<std::string>{"isLinkedToCloud", "cloudSaveID", "cloudSaveTime"}));
    EXPECT_EQ(json.Find("gameVersion")->ToText(), R"({"versionIntegers":null})");
    // The library's reactive value keeps its object form; the game's own is its value's text.
    EXPECT_EQ(json.Find("commonSettingData")->Find("gameQualityLevel")->ToText(), R"({"Value":0})");
    EXPECT_EQ(json.Find("commonSettingData")->Find("weatherOn")->ToText(), R"("True")");
    // An int inside a reactive value is written as "0" with quotes, and an empty dictionary as {}
    // rather than null.
    EXPECT_EQ(json.Find("researchData")->ToText(), R"({"currentTier":"0","researchLevel":{}})");
}

TEST_F(GameSaveTest, HugeCoinBalancesRoundTripExactly) {
    // Both powers are far above the 64-bit limit of about 1.8 * 10^19 and cannot be held exactly
    // by a double, so any detour through a plain number would change digits.
    for (unsigned long exponent : {25ul, 30ul}) {
        GameSave save;
        save.currency.Set("COIN", std::make_shared<GameSave::CurrencyBalance>(Pow10(exponent)));
        std::string text = Write(save);
        // The parsed document is a temporary that ends with this statement, so the member is taken
        // as a value and not kept as a pointer into it.
        JsonValue coin = *Parse(text).Find("currency")->Find("COIN");
        ASSERT_TRUE(coin.IsString());
        EXPECT_EQ(coin.GetString(), "1" + std::string(exponent, '0'));

        GameSave back = Read(text);
        // find returns a pointer to the stored shared pointer, or null. The check has to stop the
        // test here because the next line dereferences twice.
        ASSERT_NE(back.currency.find("COIN"), nullptr);
        EXPECT_EQ((*back.currency.find("COIN"))->Value(), Pow10(exponent));
    }
}

TEST_F(GameSaveTest, ReactiveValuesReadFromTextsAndNumbers) {
    // Mixes the accepted forms: quoted text, bare numbers such as 5 and 2, and the {"Value": 2}
    // object used by the library's own reactive type.
    GameSave save = Read(R"({
        "commonSettingData": {"weatherOn": "False", "gameQualityLevel": {"Value": 2}},
        "offlineRewardData": {"offlineTime": 5},
        "researchData": {"currentTier": "3"},
        "habitatData": {"habitats": {"h1": {"incomeLevel": "7", "incomeMultiplierLevel": 2, "configId": "h1"}}},
        "renderDataCollection": {"renderData": {"r1": {"id": "r1", "active": "True"}}}
    })");
    EXPECT_FALSE(save.commonSettingData.weatherOn.Value());
    EXPECT_EQ(save.commonSettingData.gameQualityLevel.Value(), 2);
    EXPECT_EQ(save.offlineRewardData.offlineTime.Value(), 5);
    EXPECT_EQ(save.researchData.currentTier.Value(), 3);
    const auto& habitat = save.habitatData.habitats["h1"];
    EXPECT_EQ(habitat->incomeLevel.Value(), 7);
    EXPECT_EQ(habitat->incomeMultiplierLevel.Value(), 2);
    EXPECT_TRUE(save.renderDataCollection.renderData["r1"]->active.Value());

    // Written back, every one of the game's reactive values is the text of its value.
    JsonValue json = Parse(Write(save));
    // incomeMultiplierLevel came in as the number 2 and goes out as "2": reading accepts both
    // forms, writing settles on text.
    EXPECT_EQ(json.Find("habitatData")->ToText(), R"({"habitats":{"h1":{"incomeLevel":"7","incomeMultiplierLevel":"2","configId":"h1"}}})");
    EXPECT_EQ(json.Find("offlineRewardData")->Find("offlineTime")->ToText(), R"("5")");
}

TEST_F(GameSaveTest, BigIntegerReactiveStoredAsNumberFailsTheRead) {
    // The capture and the recorder have to exist before the read, since the error is reported
    // while it runs.
    engine::LogCapture log;
    AnalyticsRecorder analytics;
    // 100 without quotes is not accepted for a BigInteger balance. The save settings do not skip
    // the member, so the exception ends the whole read and no half-filled record is returned.
    EXPECT_THROW(Read(R"({"isNewSave": false, "currency": {"COIN": 100}})"), engine::json::JsonSerializationException);
    EXPECT_TRUE(log.Contains("Deserialization error:", engine::LogLevel::Error));
    // The path leads to the failing member, and the object text is that of its direct parent, not
    // the whole save.
    EXPECT_TRUE(log.Contains("path: currency.COIN obj: {\"COIN\":100} stacktrace: ", engine::LogLevel::Error));
    ASSERT_EQ(analytics.Count("GameSave json deserialize error"), 1u);
    // Keeps the list of events in a local, because the reference on the next line reaches through
    // its first element.
    const auto events = analytics.Events();
    const auto& parameters = *events[0].parameters;
    ASSERT_NE(parameters.find("error"), nullptr);
    EXPECT_NE(parameters.find("error")->find(" path: currency.COIN obj: {\"COIN\":100}"), std::string::npos);
}

TEST_F(GameSaveTest, MissingAndUnknownMembersKeepTheNewRecord) {
    GameSave save = Read(R"({
        "isNewSave": false,
        "removedSection": {"anything": [1, 2, 3]},
        "commonSettingData": {"bgmVolume": 0.25, "unknownSetting": true},
        "playerData": {"rated": true}
    })");
    EXPECT_FALSE(save.isNewSave);
    // 0.25 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(save.commonSettingData.bgmVolume, 0.25f);
    EXPECT_TRUE(save.commonSettingData.weatherOn.Value());
    EXPECT_EQ(save.commonSettingData.sfxVolume, 1.0f);
    EXPECT_TRUE(save.playerData.rated);
    // A UUID is 32 hex digits and 4 hyphens. The text has no playerId, so the one generated for
    // the new record remains.
    EXPECT_EQ(save.playerData.playerId.size(), 36u);  // the new record's own

    GameSave noSettings = Read(R"({"isNewSave": false})");
    // A section missing altogether must equal a newly built one in all its fields.
    EXPECT_TRUE(engine::json::FieldsEqual(noSettings.commonSettingData, CommonSettingDataCollection()));
}

TEST_F(GameSaveTest, NullSectionReadsAsNewEmptySection) {
    GameSave save;
    // The record is filled before the read, so the checks can tell a section that was reset from
    // one that null left alone.
    save.habitatData.habitats.Add("h1", std::make_shared<HabitatCurrencyGeneratorData>());
    save.commonSettingData.bgmVolume = 0.5f;
    engine::json::Populate(R"({"habitatData": null, "commonSettingData": null, "researchData": null})", save, SaveSettings());
    EXPECT_EQ(save.habitatData.habitats.Count(), 0u);
    // The volume returns to the default 1.0, not to the 0.5 set above: null replaces the section
    // with a new one.
    EXPECT_EQ(save.commonSettingData.bgmVolume, 1.0f);
    EXPECT_EQ(save.researchData.currentTier.Value(), 0);
    // Written again, a repaired section is a section, never null.
    EXPECT_EQ(Parse(Write(save)).Find("habitatData")->ToText(), R"({"habitats":{}})");
}

TEST_F(GameSaveTest, FilledRecordRoundTrips) {
    // Gives most sections a value other than the default, because a member lost in writing or
    // reading would go unnoticed if it came back as its default.
    GameSave save;
    save.isNewSave = false;
    save.gameVersion = GameVersion("1.4.2");
    // The half second is exact in a double, so the time can be compared for equality after the
    // round trip.
    save.cloudSaveData = {true, "c0ffee00-0000-4000-8000-000000000000", 1700000000.5};
    save.currency.Set("HEART", std::make_shared<GameSave::CurrencyBalance>(BigInteger(-12)));
    auto animal = std::make_shared<PlyfoldAnimalData>("cat");
    animal->count.SetValue(2);
    animal->renderIds = {"r1", "r2"};
    save.plyfoldAnimalData.plyfoldAnimals.Add("cat", animal);
    save.plyfoldAnimalData.plyfoldAnimalInstanceData.Set("r1", std::make_shared<PlyfoldAnimalInstanceData>(PlyfoldAnimalInstanceData{"r1", "cat", 3, 1}));
    save.researchData.researchLevel.Add("speed", 4);
    // One timer object is put into the powerup timers and also into the buff further down, so its
    // values must appear in both places.
    auto timer = std::make_shared<Timer>();
    timer->_interval = 30;
    timer->_currentTime = 12.5f;
    timer->id = "giftBox";
    timer->active = true;
    save.poweupRewardData.timers.Add("giftBox", timer);
    save.achievementData.level.Add("a1", Pow10(40));
    save.materialBoxData.items.Add(PlyfoldItemData{"wood", 12});
    save.unlockConditionRecord.records.Set("Default", std::make_shared<engine::rx::ReactiveDictionary<std::string, BigInteger>>());
    // The inner dictionary has to be set under "Default" on the line before, since at() expects
    // the key to exist and the result is dereferenced.
    save.unlockConditionRecord.records.at("Default")->Add("Default_RewardBoxCount", BigInteger(12));
    save.plyfoldWorldEffectData.buffs.Add(std::make_shared<PlyfoldBuff>(PlyfoldBuff{"coinBuff", timer, "shop"}));
    auto deco = std::make_shared<PlyfoldDecoData>();
    // The placement belongs to the "tree" configuration and is stored under its own render id
    // "tree_1", so a decoration can have several placements.
    deco->configId = "tree";
    deco->savedDecos.Set("tree_1", std::make_shared<ActiveDecoData>(
                                       ActiveDecoData{"tree", "tree_1", {1, 2, 3}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 2}}));
    save.decoData.plyfoldDecos.Add("tree", deco);
    save.tutorialData.finished.Add("Introduction");
    auto render = std::make_shared<PlyfoldRenderData>();
    render->id = "r1";
    render->active.SetValue(false);
    render->equipmentDict.Set("head", "hat");
    save.renderDataCollection.renderData.Add("r1", render);
    save.commonSettingData.gameQualityLevel.SetValue(2);
    auto exploration = std::make_shared<ExplorationData>();
    exploration->id = "area1";
    exploration->state = ExplorationState::Exploring;
    exploration->startTime = engine::DateTime(2024, 3, 1, 10, 20, 30, 500, engine::DateTimeKind::Utc);
    exploration->animalIds = {"r1"};
    save.explorationData.explorationData.Set("area1", exploration);
    save.shopData.pendingShopPackages = {"p1"};
    save.attributionEventRecordData.records.Set("tutorial_completion", 1);

    std::string text = Write(save);
    GameSave back = Read(text);
    // Compares the fields of the two records, so shared pointers to different objects match when
    // their contents do. The written text is shown on failure.
    EXPECT_TRUE(engine::json::FieldsEqual(save, back)) << text;
    // Writing the record read back must give the same text, character for character. This also
    // catches a change of order or number format that a comparison of fields would miss.
    EXPECT_EQ(Write(back), text);

    JsonValue json = Parse(text);
    EXPECT_EQ(json.Find("gameVersion")->ToText(), R"({"versionIntegers":[1,4,2]})");
    // The 500 milliseconds are written as ".5", without trailing zeros, and the Z marks the time
    // as UTC.
    EXPECT_EQ(json.Find("explorationData")->Find("explorationData")->Find("area1")->Find("startTime")->ToText(),
              R"("2024-03-01T10:20:30.5Z")");
    // These levels are plain BigInteger values, not reactive ones, so 10^40 is written as a bare
    // number, while a currency balance of that kind is quoted text.
    EXPECT_EQ(json.Find("achievementData")->ToText(), R"({"level":{"a1":1)" + std::string(40, '0') + "}}");
    EXPECT_EQ(json.Find("decoData")->Find("plyfoldDecos")->Find("tree")->Find("savedDecos")->Find("tree_1")->Find("rotation")->ToText(),
              R"({"x":0.5,"y":0.5,"z":0.5,"w":0.5})");
    // A new placement stands unrotated at unit scale.
    EXPECT_EQ(engine::json::Serialize(ActiveDecoData{}, SaveSettings()),
              R"({"id":"","renderId":"","position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})");
}
