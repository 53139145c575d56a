/*
 * Checks how a config record turns the JSON text of its parameters into typed objects, a
 * dictionary of floats and localisation keys, and how it validates ids and resource paths. A
 * record is built with raw text and nothing is converted until GetParameters or parameterDict is
 * called, so broken text shows up at that first call. The results are kept inside the record,
 * which is why several tests compare addresses or count log lines instead of comparing values
 * alone. GetParameters reports bad content through the error log and a null pointer, whereas
 * parameterDict and the Validate methods throw.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "data/config/GameConfigInvalidException.h"
#include "data/config/StaticGameConfig.h"
#include "engine/core/Log.h"
#include "engine/json/TypeRegistry.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using plyfold::GameConfigInvalidException;
using plyfold::JsonStringObject;
using plyfold::StaticGameConfig;

namespace {

// Has no virtual base and no registered types, so it stands for the plain case in which a "$type"
// cannot be resolved. The zero default of count is what remains when that member cannot be read.
struct CostParams {
    std::string type;
    int32_t count = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("count", count);
    }
};

// A polymorphic parameter record and the one derived type the game registers for it.
struct Shape {
    virtual ~Shape() = default;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v.Field("label", label);
    }
};
// Fields hides the base template of the same name, so it has to call Shape::Fields itself; without
// that call label would be dropped when a Circle is read.
struct Circle : Shape {
    float radius = 0;
    template <class V>
    void Fields(V& v) {
        Shape::Fields(v);
        v.Field("radius", radius);
    }
};
// Puts the polymorphic record one level below the root, where a failed type name costs the member
// and not the whole object.
struct Scene {
    std::string title;
    std::shared_ptr<Shape> shape;
    template <class V>
    void Fields(V& v) {
        v.Field("title", title);
        v.Field("shape", shape);
    }
};

// The registry is global to the process. The function-local static runs its initialiser once, so
// further calls do not register Circle a second time; the returned true merely gives the static a
// value to hold.
void RegisterShapes() {
    static const bool registered = [] {
        engine::json::TypeRegistry::Global().Register<Shape, Circle>("Plyfold.Tests.Circle, Assembly-CSharp");
        return true;
    }();
    (void)registered;
}

// Stores the text without looking at it, so a test can pass malformed JSON here and meet the
// failure later, at the conversion.
config_test::CountedRecord WithParameters(const std::string& json) {
    config_test::CountedRecord record;
    record.id = "habitat_1";
    record.parameters = JsonStringObject(json);
    return record;
}

}  // namespace

TEST(StaticGameConfig, LocalisationKeysComeFromTheId) {
    config_test::CountedRecord record;
    record.id = "habitat_1";
    EXPECT_EQ(record.displayName(), "habitat_1_name");
    EXPECT_EQ(record.desc(), "habitat_1_desc");
    EXPECT_EQ(record.TypeName(), "CountedRecord");
}

TEST(StaticGameConfig, GetParametersConvertsOncePerTypeAndKeepsTheResult) {
    auto record = WithParameters(R"({"type":"COIN","count":3,"extra":true})");
    const CostParams* first = record.GetParameters<CostParams>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, "COIN");
    EXPECT_EQ(first->count, 3);
    // Compares pointers, not contents: a second conversion would give an equal object at another
    // address and fail here. Callers may therefore hold on to the pointer while the record lives.
    EXPECT_EQ(record.GetParameters<CostParams>(), first);

    // Another type is converted on its own.
    const auto* asMap = record.GetParameters<std::map<std::string, std::string>>();
    ASSERT_NE(asMap, nullptr);
    // The JSON number 3 is read into a string value as "3", and the boolean "extra" does not stop
    // the map from being built.
    EXPECT_EQ(asMap->at("count"), "3");

    config_test::CountedRecord none;
    // A null result for absent parameters must not be remembered, or the text assigned on the next
    // line would never be converted.
    EXPECT_EQ(none.GetParameters<CostParams>(), nullptr);
    none.parameters = JsonStringObject(R"({"type":"GEM"})");
    ASSERT_NE(none.GetParameters<CostParams>(), nullptr)
        << "nothing was cached while the record had no parameters";
    EXPECT_EQ(none.GetParameters<CostParams>()->type, "GEM");
}

TEST(StaticGameConfig, AFaultyParameterIsReportedAndSkipped) {
    engine::LogCapture log;
    auto record = WithParameters(R"({"type":"COIN","count":"many"})");
    const CostParams* params = record.GetParameters<CostParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->type, "COIN");
    // "many" is no integer, so count keeps its initial 0 while type, read from the same object, is
    // still filled in. Callers get a usable record and the fault goes to the log.
    EXPECT_EQ(params->count, 0);
    EXPECT_TRUE(log.Contains("Deserialization error:", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("count", engine::LogLevel::Error));
}

// Unlike absent parameters, a failed conversion is remembered: the second call gives null again
// without parsing, so the log holds one error and not two.
TEST(StaticGameConfig, ParametersThatAreNoJsonGiveNoneAndStayNone) {
    engine::LogCapture log;
    auto record = WithParameters("{not json");
    EXPECT_EQ(record.GetParameters<CostParams>(), nullptr);
    EXPECT_EQ(record.GetParameters<CostParams>(), nullptr);
    EXPECT_EQ(log.Count("Deserialization error:", engine::LogLevel::Error), 1u)
        << "converted once, then cached";
}

// "$type" may only name a type of the game's own registry for the declared type; anything else is
// treated as invalid JSON, so stored content can never choose what gets created.
TEST(StaticGameConfig, ParameterTypeNamesResolveOnlyAgainstTheRegistry) {
    // The registration has to come before the first conversion to Shape, since the name is
    // resolved while the text is being read.
    RegisterShapes();
    engine::LogCapture log;

    auto registered =
        WithParameters(R"({"$type":"Plyfold.Tests.Circle, Assembly-CSharp","label":"c","radius":2.5})");
    const Shape* shape = registered.GetParameters<Shape>();
    ASSERT_NE(shape, nullptr);
    // The lookup asks for the base type; the cast shows that the object created is the registered
    // derived one and has not been cut down to a Shape.
    const auto* circle = dynamic_cast<const Circle*>(shape);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 2.5f);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());

    // Three ways to miss the registry: a name that was not registered, the registered name without
    // its assembly part, which shows that the full string must match, and a "$type" that is a
    // number. All of them fail the whole record because the name stands at the root.
    for (const char* json :
         {R"({"$type":"System.IO.FileInfo, mscorlib","label":"x"})",
          R"({"$type":"Plyfold.Tests.Circle","label":"x"})", R"({"$type":5,"label":"x"})"}) {
        // Without clearing, the error of an earlier round would satisfy the check of a later one.
        log.Clear();
        auto record = WithParameters(json);
        EXPECT_EQ(record.GetParameters<Shape>(), nullptr) << json;
        EXPECT_TRUE(log.Contains("Deserialization error:", engine::LogLevel::Error)) << json;
    }

    // A plain parameter record has no registry at all: any "$type" at its root is invalid.
    log.Clear();
    // The name is registered, but for Shape. Registration counts per declared type, so it does not
    // help CostParams.
    auto plain = WithParameters(R"({"$type":"Plyfold.Tests.Circle, Assembly-CSharp","type":"COIN"})");
    EXPECT_EQ(plain.GetParameters<CostParams>(), nullptr);
    EXPECT_TRUE(log.Contains("is not registered", engine::LogLevel::Error));

    // Deeper down, an unregistered name fails only that member.
    log.Clear();
    auto nested = WithParameters(R"({"title":"t","shape":{"$type":"System.Object, mscorlib","label":"x"}})");
    const Scene* scene = nested.GetParameters<Scene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->title, "t");
    // The member stays an empty pointer while its sibling title is kept, so code that reads a
    // Scene has to test shape before using it.
    EXPECT_EQ(scene->shape, nullptr);
    EXPECT_TRUE(log.Contains("shape", engine::LogLevel::Error));
}

TEST(StaticGameConfig, ParameterDictHoldsTheNumbersAsFloats) {
    auto record = WithParameters(
        R"({"whole":3,"fraction":0.25,"text":"7","flag":true,"nested":{"a":1},"list":[1],"nothing":null,)"
        R"("huge":123456789012345678901234567890,"negative":-2e3})");
    const auto& dict = record.parameterDict();
    // Three of the nine members remain: whole, fraction and negative. Text is not converted even
    // when it looks like a number ("7"), true does not become 1, and null, arrays and objects are
    // left out. The huge integer, about 1.2e29, would fit a float's range but is left out as well.
    ASSERT_EQ(dict.size(), 3u);
    // Entries keep the order of the JSON text, so positions can be relied on.
    EXPECT_EQ(dict.at_index(0).first, "whole");
    EXPECT_EQ(dict.at("whole"), 3.0f);
    EXPECT_EQ(dict.at("fraction"), 0.25f);
    EXPECT_EQ(dict.at("negative"), -2000.0f);
    // The dictionary is built once and handed out by reference afterwards.
    EXPECT_EQ(&record.parameterDict(), &dict);

    config_test::CountedRecord none;
    EXPECT_TRUE(none.parameterDict().empty());
}

TEST(StaticGameConfig, ParameterDictOfTextThatIsNoObjectThrowsOnce) {
    auto record = WithParameters("[1,2]");
    EXPECT_THROW(record.parameterDict(), engine::json::JsonSerializationException);
    // The first call throws, yet the second gives an empty dictionary: the failure is not raised
    // again, so a caller that swallows the exception goes on without numbers.
    EXPECT_TRUE(record.parameterDict().empty());
    EXPECT_THROW(WithParameters("{").parameterDict(), engine::json::JsonSerializationException);
}

TEST(StaticGameConfig, ValidationChecksIdsAndPaths) {
    config_test::CountedRecord record;
    // Runs a check and returns the message of the failure, or "no failure" when nothing was
    // thrown, so a missing exception shows up as a readable mismatch. The details travel in msg,
    // while what() stays empty. Both returns must have the same type, hence the explicit
    // std::string.
    auto messageOf = [](auto&& check) {
        try {
            check();
        } catch (const GameConfigInvalidException& e) {
            EXPECT_STREQ(e.what(), "");
            return e.msg;
        }
        return std::string("no failure");
    };
    // The id is still empty here, which leaves two spaces before "invalid".
    EXPECT_EQ(messageOf([&] { record.Validate(); }), "config: CountedRecord id:  invalid");
    record.id = "deco_1";
    EXPECT_NO_THROW(record.Validate());

    const std::vector<std::string> ids{"a", "b"};
    // An empty id means no reference and passes even against an empty list; other ids must be in
    // the list.
    EXPECT_TRUE(StaticGameConfig::IsIdValid("", {}));
    EXPECT_TRUE(StaticGameConfig::IsIdValid("b", ids));
    EXPECT_FALSE(StaticGameConfig::IsIdValid("c", ids));
    EXPECT_EQ(messageOf([&] { record.ValidateId("c", ids); }),
              "config: CountedRecord id: deco_1 value: c invalid");
    const std::vector<std::string> several{"a", "", "x", "y"};
    // "a" is known and the empty entry is skipped, so "x" is the first to fail. The check stops
    // there and "y" is not mentioned.
    EXPECT_EQ(messageOf([&] { record.ValidateIdArray(several, ids); }),
              "config: CountedRecord id: deco_1 value: x invalid");
    EXPECT_NO_THROW(record.ValidateIdArray({}, ids));

    config_test::ContentFolder content;
    // Resource paths are looked up below this folder and are written without an extension:
    // "Deco/tree" is satisfied by tree.fbx and "Deco/bush" by bush.template.
    std::filesystem::create_directories(content.path() / "Resources_AssetBundle" / "Deco");
    std::ofstream(content.path() / "Resources_AssetBundle" / "Deco" / "tree.fbx") << "model";
    std::ofstream(content.path() / "Resources_AssetBundle" / "Deco" / "bush.template") << "{}";
    EXPECT_NO_THROW(record.ValidateResourcePath(""));
    EXPECT_NO_THROW(record.ValidateResourcePath("Deco/tree"));
    EXPECT_NO_THROW(record.ValidateResourcePath("Deco/bush"));
    EXPECT_EQ(messageOf([&] { record.ValidateResourcePath("Deco/rock"); }),
              "config: CountedRecord id: deco_1 path:Deco/rock invalid");
}
