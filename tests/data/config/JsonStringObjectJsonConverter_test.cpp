/*
 * Pins down how free-form JSON inside a record is carried as text. Reading goes through the
 * converter, which takes an object or null and rejects text, arrays and numbers. Writing passes
 * the converter by and puts out the object's own field, and ToDictionary parses the kept text when
 * asked.
 */
#include <gtest/gtest.h>

#include "data/config/JsonStringObject.h"
#include "data/config/JsonStringObjectJsonConverter.h"
#include "engine/core/Exception.h"
#include "engine/json/Json.h"

#include <memory>
#include <optional>

using plyfold::JsonStringObject;

namespace {

struct Holder {
    std::optional<JsonStringObject> parameters;
    // Null means different things to the two members: no value for the optional one, empty text
    // for this one. It starts with text so that a null which changed nothing would be noticed.
    JsonStringObject plain{"{\"keep\":1}"};
    template <class V>
    void Fields(V& v) {
        v.Field("parameters", parameters);
        v.Field("plain", plain);
    }
};

engine::json::JsonSettings WithConverter() {
    engine::json::JsonSettings settings;
    settings.AddConverter(std::make_shared<plyfold::JsonStringObjectJsonConverter>());
    return settings;
}

}  // namespace

TEST(JsonStringObjectJsonConverter, ReadsAnObjectAsItsCompactText) {
    const auto settings = WithConverter();
    // Line breaks and spaces between tokens go at every depth, while the order of the keys and the
    // null inside "deep" stay.
    auto holder = engine::json::Deserialize<Holder>(
        "{\n  \"parameters\": {\n    \"animalId\" : \"cat\",\n    \"list\": [ 1, 2 ],\n    \"deep\": { "
        "\"a\": null }\n  }\n}",
        settings);
    ASSERT_TRUE(holder.parameters.has_value());
    EXPECT_EQ(holder.parameters->stringPresentation, R"({"animalId":"cat","list":[1,2],"deep":{"a":null}})");

    holder = engine::json::Deserialize<Holder>(R"({"parameters":null,"plain":null})", settings);
    EXPECT_FALSE(holder.parameters.has_value());
    EXPECT_EQ(holder.plain.stringPresentation, "");

    for (const char* json : {R"({"parameters":"text"})", R"({"parameters":[1]})", R"({"parameters":3})"})
        EXPECT_THROW(engine::json::Deserialize<Holder>(json, settings),
                     engine::json::JsonSerializationException)
            << json;
}

TEST(JsonStringObjectJsonConverter, LeavesWritingToTheObjectsOwnFields) {
    const auto settings = WithConverter();
    // CanWrite being false is what sends Serialize to the object's fields. Calling WriteJson
    // directly goes against that answer, so it throws.
    plyfold::JsonStringObjectJsonConverter converter;
    EXPECT_TRUE(converter.CanRead());
    EXPECT_FALSE(converter.CanWrite());
    EXPECT_TRUE(converter.CanConvert(engine::json::TypeOf<JsonStringObject>()));
    EXPECT_FALSE(converter.CanConvert(engine::json::TypeOf<std::string>()));
    EXPECT_THROW(converter.WriteJson(*std::make_unique<engine::json::JsonWriter>(settings), nullptr,
                                     engine::json::TypeOf<JsonStringObject>()),
                 engine::InvalidOperationException);

    // Writing is not the reverse of reading: the text comes out as a string inside a
    // stringPresentation member, with its quotes escaped, and not as the object it describes.
    Holder holder;
    holder.parameters = JsonStringObject(R"({"a":1})");
    EXPECT_EQ(
        engine::json::Serialize(holder, settings),
        R"({"parameters":{"stringPresentation":"{\"a\":1}"},"plain":{"stringPresentation":"{\"keep\":1}"}})");
}

TEST(JsonStringObject, ToDictionaryKeepsStoredOrderAndTheLastOfRepeatedKeys) {
    // "b" appears with 1 and later with 2.5. The later value wins, but the key keeps its first
    // position, so "b" is still at index 0 and the size is 2.
    auto dict = JsonStringObject(R"({"b":1,"a":"x","b":2.5})").ToDictionary();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at_index(0).first, "b");
    EXPECT_EQ(dict.at("b").NumberText(), "2.5");
    EXPECT_EQ(dict.at("a").GetString(), "x");
    EXPECT_THROW(JsonStringObject("nope").ToDictionary(), engine::json::JsonSerializationException);
}
