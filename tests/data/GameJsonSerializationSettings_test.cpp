/*
 * Pins down the five JSON settings of the game and the converters they carry. Small record types
 * describe their members through a Fields visitor, which the JSON code uses for reading and
 * writing alike; the tests feed them text and look at the resulting values, log lines and
 * analytics events. The main difference between the settings is the error handler: the save-file
 * one lets an error raise, the others report it and skip the member. Type names in the text are
 * resolved through process-wide registries, which must be filled before a record with a "$type" is
 * read.
 */
#include <gtest/gtest.h>

#include "data/AssetObjectJsonConverter.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/JsonUtil.h"
#include "data/OmitAssemblyNameSerializationBinder.h"
#include "data/ReactivePropertyJsonConverter.h"
#include "data/SerializableDictionaryJsonConverter.h"
#include "data/StageSettingsJsonConverter.h"
#include "data/config/JsonStringObjectJsonConverter.h"
#include "economy/BigIntegerConverter.h"
#include "engine/assets/AssetObjectTypes.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "foundation/DateTimeSerializableConverter.h"
#include "foundation/DictionaryStringInt.h"
#include "foundation/EnumFlagConverter.h"
#include "foundation/ReactiveJsonTraits.h"
#include "services/SorrelUtils.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace plyfold;
using engine::BigInteger;
using engine::json::JsonSettings;
using Settings = GameJsonSerializationSettings;

namespace {

// The virtual destructor makes the type polymorphic, so the object behind a Reward pointer can be
// recognised as a CoinReward when it is written, and the dynamic_cast in the test compiles.
struct Reward {
    virtual ~Reward() = default;
    std::string id;
    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
    }
};
struct CoinReward : Reward {
    int coins = 0;
    template <class V>
    void Fields(V& v) {
        // Visiting the base first puts "id" before "coins" in the written text, an order the
        // expected strings rely on.
        Reward::Fields(v);
        v.Field("coins", coins);
    }
};
struct RewardHolder {
    std::shared_ptr<Reward> reward;
    template <class V>
    void Fields(V& v) {
        v.Field("reward", reward);
    }
};

// Holds one reactive member for each value type the converter is tested with, and a plain int to
// show that reading goes on after a failed member. The order in Fields is the order in the output.
struct ReactiveRecord {
    PlyfoldReactiveProperty<int32_t> i{0};
    PlyfoldReactiveProperty<int64_t> l{0};
    PlyfoldReactiveProperty<bool> b{false};
    PlyfoldReactiveProperty<double> d{0};
    PlyfoldReactiveProperty<float> f{0};
    PlyfoldReactiveProperty<BigInteger> big;
    int plain = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("i", i);
        v.Field("l", l);
        v.Field("b", b);
        v.Field("d", d);
        v.Field("f", f);
        v.Field("big", big);
        v.Field("plain", plain);
    }
};

struct TestStage : engine::AssetObject {
    int level = 0;
    PlyfoldReactiveProperty<int32_t> stars{0};
    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
        v.Field("level", level);
        v.Field("stars", stars);
    }
};
// Known to the asset type list but unrelated to TestStage, so it serves as a registered name that
// still does not fit a TestStage member.
struct OtherStage : engine::AssetObject {
    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
    }
};
// Left out of both registries on purpose of the test below. It does not visit the AssetObject
// fields either, so "level" is its one JSON member.
struct UnregisteredStage : engine::AssetObject {
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("level", level);
    }
};
// Covers a pointer member, a member held by value, and a pointer to an unregistered type. "after"
// stands last, so a value in it proves that the reader got past the earlier members.
struct StageHolder {
    std::shared_ptr<TestStage> stage;
    TestStage inlineStage;
    std::shared_ptr<UnregisteredStage> unregistered;
    int after = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("stage", stage);
        v.Field("inlineStage", inlineStage);
        v.Field("unregistered", unregistered);
        v.Field("after", after);
    }
};

// A string is a value type the reactive converter does not handle. The starting text shows whether
// a read has touched it.
struct TextRecord {
    PlyfoldReactiveProperty<std::string> text{std::string("kept")};
    template <class V>
    void Fields(V& v) {
        v.Field("text", text);
    }
};

struct ConfigRecord {
    DictionaryStringInt materials;
    template <class V>
    void Fields(V& v) {
        v.Field("materials", materials);
    }
};

void RegisterTestTypes() {
    // Every SetUp calls this function, but the registries are global, so the work sits in the
    // initializer of a static local, which runs once per process.
    static const bool registered = [] {
        // The base type comes first, the type to create second. The name is the full "$type" text,
        // module included, as it appears in the JSON.
        engine::json::TypeRegistry::Global().Register<Reward, CoinReward>("Plyfold.Tests.CoinReward, Assembly-CSharp");
        engine::AssetObjectTypes::Global().Register<TestStage>("TestStage");
        // A pointer member names its type through the JSON type registry, a base under its own name too.
        engine::json::TypeRegistry::Global().Register<TestStage, TestStage>("Plyfold.TestStage, Assembly-CSharp");
        engine::AssetObjectTypes::Global().Register<OtherStage>("OtherStage");
        return true;
    }();
    (void)registered;
}

// The recorder and the log capture are members, so they exist before SetUp and the counts in a
// test cover just that test's events.
class GameJsonSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        SorrelUtils::SetLogServiceEnabled(false);
    }
    // The switch is static, so leaving it off would also silence tests that run later in the same
    // process.
    void TearDown() override { SorrelUtils::SetLogServiceEnabled(true); }
    AnalyticsRecorder analytics;
    engine::LogCapture log;
};

// Lists the types in the order of the template arguments. type_info objects last for the whole
// program, so the pointers stay valid after the return.
template <class... C>
std::vector<const std::type_info*> Types() {
    return {&typeid(C)...};
}

std::vector<const std::type_info*> ConverterTypes(const JsonSettings& settings) {
    std::vector<const std::type_info*> out;
    // typeid on the dereferenced pointer gives the type of the actual converter object, not of the
    // interface it is stored as.
    for (const auto& c : settings.Converters()) out.push_back(&typeid(*c));
    return out;
}

// Compares the type_info objects and not their addresses, because one type may have more than one
// such object. The position counts as well: the same converters in another order are a mismatch.
bool SameTypes(const std::vector<const std::type_info*>& a, const std::vector<const std::type_info*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (*a[i] != *b[i]) return false;
    return true;
}

}  // namespace

TEST_F(GameJsonSettingsTest, FiveSettingsAsTheTableSays) {
    using engine::json::JsonDateHandling;
    using engine::json::JsonFormatting;
    // Keeps a reference to the settings, so the accessor functions must return objects that
    // outlive the table.
    struct Row {
        const JsonSettings& settings;
        JsonFormatting formatting;
        JsonDateHandling dates;
        bool raises;
        std::vector<const std::type_info*> converters;
    };
    const Row rows[] = {
        {Settings::SaveFileJsonSerializationSettings(), JsonFormatting::Compact, JsonDateHandling::ToUtc, true,
         Types<AssetObjectJsonConverter, ReactivePropertyJsonConverter, BigIntegerConverter>()},
        {Settings::GameConfigJsonSerializationSettings(), JsonFormatting::Indented, JsonDateHandling::ToUtc, false,
         Types<SerializableDictionaryJsonConverter, plyfold::JsonStringObjectJsonConverter, DateTimeSerializableConverter,
               EnumFlagConverter, BigIntegerConverter>()},
        {Settings::GameConfigParametersSerializationSettings(), JsonFormatting::Compact, JsonDateHandling::Unchanged, false,
         Types<EnumFlagConverter>()},
        {Settings::AssetObjectJsonSerializationSettings(), JsonFormatting::Compact, JsonDateHandling::ToUtc, false,
         Types<AssetObjectJsonConverter>()},
        {Settings::StageSettingsJsonSerializationSettings(), JsonFormatting::Indented, JsonDateHandling::ToUtc, false,
         Types<StageSettingsJsonConverter>()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.settings.formatting, row.formatting);
        EXPECT_EQ(row.settings.dates, row.dates);
        EXPECT_EQ(row.settings.typeNames, engine::json::JsonTypeNameHandling::Auto);
        EXPECT_EQ(row.settings.maxDepth, 128);
        // Stops the test if no handler is set, since the next line calls it.
        ASSERT_TRUE(row.settings.onError);
        // The handler returns true when the error is dealt with and the member may be skipped, and
        // false when it must raise, so the result is the opposite of the raises column.
        EXPECT_EQ(row.settings.onError({"m", "i", "p", "o"}), !row.raises);
        EXPECT_TRUE(SameTypes(ConverterTypes(row.settings), row.converters));
    }
    // Two calls must give the same object, so the settings are built once and shared.
    EXPECT_EQ(&Settings::SaveFileJsonSerializationSettings(), &Settings::SaveFileJsonSerializationSettings());
}

TEST_F(GameJsonSettingsTest, ErrorHandlersLogAndReport) {
    // The four parts are the message, the inner message, the path and the text of the object. Both
    // handlers write the same log line and event; they differ in the returned value.
    EXPECT_TRUE(Settings::HandleDeserializationError({"Bad value.", "inner", "a.b", R"({"b":1})"}));
    EXPECT_FALSE(Settings::ThrowDeserializationError({"Bad value.", "", "", ""}));
    auto lines = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 2u);
    // The line is compared up to "stacktrace: " and no further, because what follows is not fixed.
    EXPECT_EQ(lines[0].rfind(R"(Deserialization error:Bad value. inner path: a.b obj: {"b":1} stacktrace: )", 0), 0u) << lines[0];
    // Empty parts leave their spaces behind, hence the doubled blanks.
    EXPECT_EQ(lines[1].rfind("Deserialization error:Bad value.  path:  obj:  stacktrace: ", 0), 0u) << lines[1];
    auto events = analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "GameSave json deserialize error");
    // The event carries the same details as the log line, without its opening words and without
    // the stack trace.
    EXPECT_EQ(*events[0].parameters->find("error"), R"(Bad value. inner path: a.b obj: {"b":1})");
    EXPECT_EQ(*events[1].parameters->find("error"), "Bad value.  path:  obj: ");
}

TEST_F(GameJsonSettingsTest, BigIntegerReactiveAsNumberOnlySkipsTheValueInConfiguration) {
    ReactiveRecord record;
    record.big.SetValue(BigInteger(9));
    // The bare number 5 is refused for a BigInteger reactive value. The configuration handler
    // reports it once and reading continues: "big" keeps its 9 and "plain" still becomes 3.
    engine::json::Populate(R"({"big": 5, "plain": 3})", record, Settings::GameConfigJsonSerializationSettings());
    EXPECT_EQ(record.big.Value(), BigInteger(9));
    EXPECT_EQ(record.plain, 3);
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 1u);
    EXPECT_TRUE(log.Contains("path: big", engine::LogLevel::Error));
}

TEST_F(GameJsonSettingsTest, ReactiveValuesReadByTheirValueType) {
    const auto& save = Settings::SaveFileJsonSerializationSettings();
    auto read = [&](const std::string& json) { return engine::json::Deserialize<ReactiveRecord>(json, save); };
    struct IntCase {
        const char* json;
        int32_t expected;
    };
    // JSON numbers with a fraction are rounded, with halves going to the even neighbour: 5.5
    // becomes 6 but 4.5 becomes 4. Text may have spaces around it, true counts as 1 and null gives
    // 0.
    for (const IntCase& c : std::vector<IntCase>{{R"("12")", 12}, {"5", 5}, {R"(" -7 ")", -7}, {"true", 1}, {"5.5", 6}, {"4.5", 4}, {"null", 0}})
        EXPECT_EQ(read(std::string(R"({"i":)") + c.json + "}").i.Value(), c.expected) << c.json;
    // Text gets no rounding, so "1.5" is refused although the number 5.5 is accepted. 3000000000
    // is above the int32 limit of 2147483647 and must raise instead of wrapping round.
    for (const char* bad : {R"("abc")", "3000000000", R"("1.5")", "[]"})
        EXPECT_THROW(read(std::string(R"({"i":)") + bad + "}"), engine::json::JsonSerializationException) << bad;

    EXPECT_EQ(read(R"({"l":"9000000000"})").l.Value(), 9'000'000'000);
    EXPECT_EQ(read(R"({"l":5})").l.Value(), 5);
    for (const char* t : {R"("True")", R"("true")", R"(" TRUE ")", "1", "true"}) EXPECT_TRUE(read(std::string(R"({"b":)") + t + "}").b.Value()) << t;
    for (const char* f : {R"("False")", "0", "false"}) {
        ReactiveRecord record;
        // False is also the starting value, so the member is set to true first; otherwise a read
        // that did nothing would pass.
        record.b.SetValue(true);
        engine::json::Populate(std::string(R"({"b":)") + f + "}", record, save);
        EXPECT_FALSE(record.b.Value()) << f;
    }
    EXPECT_THROW(read(R"({"b":"yes"})"), engine::json::JsonSerializationException);
    EXPECT_EQ(read(R"({"d":"0.1","f":2})").d.Value(), 0.1);
    EXPECT_EQ(read(R"({"f":"0.1"})").f.Value(), 0.1f);
    EXPECT_EQ(read(R"({"big":"123456789012345678901234567890"})").big.Value(), BigInteger::Parse("123456789012345678901234567890"));
    // Text that is not a number gives zero for a BigInteger, without raising, whereas the same
    // mistake in an int member fails the read.
    EXPECT_EQ(read(R"({"big":"12 apples"})").big.Value(), BigInteger(0));

    ReactiveRecord record;
    record.i.SetValue(-3);
    record.l.SetValue(5);
    record.b.SetValue(true);
    record.d.SetValue(0.1);
    record.f.SetValue(0.1f);
    record.big.SetValue(BigInteger::Pow(BigInteger(10), 30));
    std::string text = engine::json::Serialize(record, save);
    // The reactive members are written as text, with "True" capitalised, and the plain int as a
    // number. The float gives "0.1" and not the longer digits of its value widened to double.
    EXPECT_EQ(text, R"({"i":"-3","l":"5","b":"True","d":"0.1","f":"0.1","big":"1)" + std::string(30, '0') + R"(","plain":0})");
    EXPECT_TRUE(engine::json::FieldsEqual(read(text), record));
}

TEST_F(GameJsonSettingsTest, UnhandledReactiveValueTypeIsLoggedAndLeft) {
    // Even under the save-file settings this does not raise: the converter logs the type and
    // leaves the stored text unused.
    auto record = engine::json::Deserialize<TextRecord>(R"({"text":"new"})", Settings::SaveFileJsonSerializationSettings());
    EXPECT_EQ(record.text.Value(), "kept");
    EXPECT_TRUE(log.Contains("ReactiveProperty serialization not handled", engine::LogLevel::Error));
}

TEST_F(GameJsonSettingsTest, TypeNameOnlyWhereTheTypeDiffers) {
    const auto& save = Settings::SaveFileJsonSerializationSettings();
    RewardHolder holder;
    auto coins = std::make_shared<CoinReward>();
    coins->id = "c";
    coins->coins = 5;
    // The member is declared as a Reward pointer but holds a CoinReward, so "$type" is written
    // ahead of the fields. Without it, reading would have no way to know which type to create.
    holder.reward = coins;
    std::string text = engine::json::Serialize(holder, save);
    EXPECT_EQ(text, R"({"reward":{"$type":"Plyfold.Tests.CoinReward, Assembly-CSharp","id":"c","coins":5}})");
    auto back = engine::json::Deserialize<RewardHolder>(text, save);
    auto* derived = dynamic_cast<CoinReward*>(back.reward.get());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->coins, 5);

    // Here the object is exactly the declared type, so no "$type" is written.
    holder.reward = std::make_shared<Reward>();
    EXPECT_EQ(engine::json::Serialize(holder, save), R"({"reward":{"id":""}})");

    // Stored text can only name a type the game registered for that member.
    EXPECT_THROW(engine::json::Deserialize<RewardHolder>(R"({"reward":{"$type":"System.Diagnostics.Process, System","id":"x"}})", save),
                 engine::json::JsonSerializationException);
    // The refused name is reported before it raises, and the earlier round trip added no event.
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 1u);
}

TEST_F(GameJsonSettingsTest, UntrustedTextIsDepthLimited) {
    // The 2000 nested arrays are balanced, so the text is well-formed, but they go far beyond the
    // maxDepth of 128. The save settings raise a reader error; the configuration settings skip the
    // member and leave the pointer null.
    std::string deep = R"({"reward":)" + std::string(2000, '[') + std::string(2000, ']') + "}";
    EXPECT_THROW(engine::json::Deserialize<RewardHolder>(deep, Settings::SaveFileJsonSerializationSettings()),
                 engine::json::JsonReaderException);
    auto skipped = engine::json::Deserialize<RewardHolder>(deep, Settings::GameConfigJsonSerializationSettings());
    EXPECT_EQ(skipped.reward, nullptr);
}

TEST_F(GameJsonSettingsTest, DataAssetsAreMadeOnlyAsRegisteredTypes) {
    const auto& assets = Settings::AssetObjectJsonSerializationSettings();
    auto holder = engine::json::Deserialize<StageHolder>(
        R"({"stage":{"name":"first","level":3,"stars":"2"},"unregistered":{"level":4},"after":1})", assets);
    ASSERT_NE(holder.stage, nullptr);
    EXPECT_EQ(holder.stage->name(), "first");
    EXPECT_EQ(holder.stage->level, 3);
    EXPECT_EQ(holder.stage->stars.Value(), 0);  // these settings have no reactive-value converter
    EXPECT_EQ(holder.after, 1);
    // The pointer may be null or lead to an untouched object; what matters is that the 4 from the
    // text was not applied.
    EXPECT_TRUE(holder.unregistered == nullptr || holder.unregistered->level == 0);
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 2u);  // the "stars" text and the unregistered type

    const auto& stages = Settings::StageSettingsJsonSerializationSettings();
    auto named = engine::json::Deserialize<StageHolder>(R"({"stage":{"$type":"Plyfold.TestStage, Assembly-CSharp","level":7}})", stages);
    ASSERT_NE(named.stage, nullptr);
    EXPECT_EQ(named.stage->level, 7);
    // Clears the two events counted above, so the next count covers the two refused names alone.
    analytics.Clear();
    // The first name is not registered at all; the second is a known asset type that is not a
    // TestStage. Both must leave level 7 unapplied.
    for (const char* type : {"System.Diagnostics.Process, System", "Plyfold.OtherStage, Assembly-CSharp"}) {
        auto refused = engine::json::Deserialize<StageHolder>(std::string(R"({"stage":{"$type":")") + type + R"(","level":7}})", stages);
        EXPECT_TRUE(refused.stage == nullptr || refused.stage->level == 0) << type;
    }
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 2u);
    // A value member cannot change its type either: a "$type" other than its own is refused.
    auto inlineNamed = engine::json::Deserialize<StageHolder>(
        R"({"inlineStage":{"$type":"Plyfold.OtherStage, Assembly-CSharp","level":7},"after":2})", stages);
    EXPECT_EQ(inlineNamed.inlineStage.level, 0);
    EXPECT_EQ(inlineNamed.after, 2);
    // A value member accepts its own type, and the short name without namespace and module is
    // enough.
    EXPECT_EQ(engine::json::Deserialize<StageHolder>(R"({"inlineStage":{"$type":"TestStage","level":8}})", stages).inlineStage.level, 8);
    // Drops everything from the comma on, the namespace up to the last dot, and the spaces around
    // the name.
    EXPECT_EQ(StageSettingsJsonConverter::ShortTypeName(" Plyfold.Data.TestStage , Assembly-CSharp"), "TestStage");
}

TEST_F(GameJsonSettingsTest, ConfigurationDictionariesRebuildTheirStoredLists) {
    // "wood" occurs twice: the later value 4 replaces 3, but the key keeps its first place. The
    // keys and values lists therefore hold two entries each, in matching order.
    auto record = engine::json::Deserialize<ConfigRecord>(R"({"materials":{"wood":3,"stone":1,"wood":4}})",
                                                          Settings::GameConfigJsonSerializationSettings());
    EXPECT_EQ(record.materials.size(), 2u);
    EXPECT_EQ(*record.materials.find("wood"), 4);
    EXPECT_EQ(record.materials.keys, (std::vector<std::string>{"wood", "stone"}));
    EXPECT_EQ(record.materials.values, (std::vector<int32_t>{4, 1}));
    // The two lists do not show up in the output; the dictionary is written as a plain object in
    // key order.
    EXPECT_EQ(engine::json::Serialize(record, Settings::GameConfigParametersSerializationSettings()),
              R"({"materials":{"wood":4,"stone":1}})");
}

TEST(OmitAssemblyNameSerializationBinder, LeavesOutOnlyTheGamesModule) {
    OmitAssemblyNameSerializationBinder binder;
    std::optional<std::string> module;
    std::string type;
    binder.BindToName("Plyfold.Data.CoinReward, Assembly-CSharp", module, type);
    EXPECT_FALSE(module.has_value());
    EXPECT_EQ(type, "Plyfold.Data.CoinReward");
    // module and type are reused from the call above, so this also shows that an empty module is
    // filled in again for a foreign type.
    binder.BindToName("Other.Thing, OtherModule", module, type);
    EXPECT_EQ(module, "OtherModule");
    EXPECT_EQ(type, "Other.Thing");
    // The opposite direction: a missing module stands for the game's own and is added back, so a
    // shortened name finds the registered one again.
    EXPECT_EQ(binder.BindToType(std::nullopt, "Plyfold.Data.CoinReward"), "Plyfold.Data.CoinReward, Assembly-CSharp");
    EXPECT_EQ(binder.BindToType(std::string("OtherModule"), "Other.Thing"), "Other.Thing, OtherModule");
}

TEST(JsonUtil, ReadsAParsedObjectAsAType) {
    auto json = engine::json::JsonParser::Parse(R"({"materials":{"a":1}})");
    ConfigRecord record = JsonUtil::JObjectToType<ConfigRecord>(json);
    EXPECT_EQ(*record.materials.find("a"), 1);
}
