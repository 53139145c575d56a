/*
 * Checks how converters registered in `JsonSettings` take over reading and writing from a type's
 * own rules. The small converters defined here each stress one point: choice by order and
 * direction, caching of that choice, and reaching a family of types through an interface. Values
 * go through `Serialize` and `Deserialize` with and without settings, and the exact text or the
 * value read back shows which path was taken.
 */
#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "engine/json/Json.h"

#include <atomic>
#include <charconv>

using namespace engine::json;
using jsontest::Mood;
using jsontest::QuestData;

namespace {

// Writes ints as strings with a prefix and counts how often it is asked to convert.
class PrefixedInt : public JsonConverterFor<int> {
public:
    explicit PrefixedInt(std::string prefix, bool canRead = true, bool canWrite = true)
        : prefix_(std::move(prefix)), canRead_(canRead), canWrite_(canWrite) {}
    // Counts the lookups, not the conversions. The method is const, so the counter is mutable.
    bool CanConvert(const JsonType& type) const override {
        ++asked;
        return JsonConverterFor<int>::CanConvert(type);
    }
    bool CanRead() const override { return canRead_; }
    bool CanWrite() const override { return canWrite_; }
    mutable std::atomic<int> asked{0};

protected:
    void Read(const JsonValue& json, int& value, JsonReadContext&) const override {
        // A value that is not a string becomes an empty view and so fails the prefix check below,
        // as long as the prefix is not empty.
        std::string_view text = json.IsString() ? json.GetString() : std::string_view();
        // This relies on `FailConversion` throwing: going on would remove a prefix from text that
        // may be shorter than it. With the prefix "#", "#7" leaves "7", which is read as 7.
        if (text.substr(0, prefix_.size()) != prefix_) JsonReadContext::FailConversion(json, "prefixed int");
        text.remove_prefix(prefix_.size());
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    void Write(JsonWriter& writer, const int& value) const override { writer.String(prefix_ + std::to_string(value)); }

private:
    std::string prefix_;
    bool canRead_, canWrite_;
};

// A family of wrapped values that a converter serves through an interface, as the reactive
// values are.
struct ITextValue {
    virtual ~ITextValue() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};
template <class T>
struct Boxed : ITextValue {
    T value{};
    std::string Text() const override { return std::to_string(value); }
    void SetText(std::string_view text) override { std::from_chars(text.data(), text.data() + text.size(), value); }
};
// An empty marker that `Boxed` does not derive from; it serves only to recognise the family
// through `Has`.
struct BoxedTag {};

class BoxedAsText : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const override { return type.Has<BoxedTag>(); }
    void ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext&) const override {
        if (!json.IsString()) JsonReadContext::FailConversion(json, type.Name(), "A string was expected.");
        // The target arrives as an untyped pointer, so the type's own view turns it into the
        // interface. A direct cast from `void*` would be right only if the interface sat at the
        // very start of the object.
        type.As<ITextValue>(target)->SetText(json.GetString());
    }
    void WriteJson(JsonWriter& writer, const void* value, const JsonType& type) const override {
        writer.String(type.As<ITextValue>(value)->Text());
    }
};

// Any described enumeration by name, through the run-time enumeration info.
class EnumByName : public JsonConverter {
public:
    // The `names` function may be null for an enumeration without a description; such a type is
    // refused here, since writing calls it unchecked.
    bool CanConvert(const JsonType& type) const override { return type.IsEnum() && type.Enum()->names; }
    // Reading falls back to the enumeration's own rules, so the number 5 is still accepted where
    // writing gives a name.
    bool CanRead() const override { return false; }
    void WriteJson(JsonWriter& writer, const void* value, const JsonType& type) const override {
        const JsonEnumInfo& e = *type.Enum();
        const auto& names = *e.names();
        for (size_t i = 0; i < names.size(); ++i)
            if (e.valueAt(i) == e.get(value)) return writer.String(names[i]);
        // A value that matches no listed name is written as its number, so it is not lost.
        writer.Int64(e.get(value));
    }
};

struct Boxes {
    Boxed<int> small;
    Boxed<long long> large;
    Mood mood = Mood::Happy;
    template <class V>
    void Fields(V& v) {
        v.Field("small", small);
        v.Field("large", large);
        v.Field("mood", mood);
    }
};

}  // namespace

// Lists what `Has` and `As` may find for a box. The specialisation has to come before the first
// use that instantiates the views of a `Boxed` type.
template <class T>
struct engine::json::JsonViews<Boxed<T>> {
    using type = JsonViewList<ITextValue, BoxedTag>;
};

// Without a converter the boxes are records of their own.
template <class T>
struct engine::json::JsonTraits<Boxed<T>> {
    // Only the inner value is written, so a box holding 3 gives a bare 3 and not an object.
    static void Write(const Boxed<T>& v, JsonWriter& writer) { WriteValue(v.value, writer); }
    static void Read(const JsonValue& json, Boxed<T>& v, JsonReadContext& ctx) { ReadValue(json, v.value, ctx); }
    static bool Equal(const Boxed<T>& a, const Boxed<T>& b) { return a.value == b.value; }
};

TEST(JsonConverters, FirstMatchingConverterWinsPerDirection) {
    auto first = std::make_shared<PrefixedInt>("#");
    JsonSettings settings;
    settings.AddConverter(first).AddConverter(std::make_shared<PrefixedInt>("@"));
    QuestData q{"a", 12, {}};
    EXPECT_EQ(Serialize(q, settings), R"({"id":"a","questIdx":"#12","done":[]})");
    EXPECT_EQ(Deserialize<QuestData>(R"({"questIdx":"#7"})", settings).questIdx, 7);
    EXPECT_EQ(Serialize(q), R"({"id":"a","questIdx":12,"done":[]})");  // other settings are untouched

    // A converter that cannot write leaves writing to the type's own rules, and the next
    // converter is not asked.
    JsonSettings readOnly;
    // The first converter matches int but cannot write. The search still stops there, so the
    // output is the plain 12 and not "@12".
    readOnly.AddConverter(std::make_shared<PrefixedInt>("#", true, false)).AddConverter(std::make_shared<PrefixedInt>("@"));
    EXPECT_EQ(Serialize(q, readOnly), R"({"id":"a","questIdx":12,"done":[]})");
    EXPECT_EQ(Deserialize<QuestData>(R"({"questIdx":"#7"})", readOnly).questIdx, 7);
    JsonSettings writeOnly;
    writeOnly.AddConverter(std::make_shared<PrefixedInt>("#", false, true));
    // Here the match cannot read, so a bare 7 is taken by int's own rules, though the converter
    // itself would reject it.
    EXPECT_EQ(Deserialize<QuestData>(R"({"questIdx":7})", writeOnly).questIdx, 7);

    // Copies of settings keep the converters in order.
    JsonSettings copy = settings;
    EXPECT_EQ(Serialize(q, copy), R"({"id":"a","questIdx":"#12","done":[]})");
}

TEST(JsonConverters, TheLookupIsCachedPerTypeAndSettings) {
    auto counting = std::make_shared<PrefixedInt>("#");
    JsonSettings settings;
    settings.AddConverter(counting);
    std::vector<QuestData> many(1000, QuestData{"a", 1, {"x", "y"}});
    std::string text = Serialize(many, settings);
    // Reading uses the same settings object as writing, so the answers cached by the first call
    // serve the second and the count covers both.
    auto back = Deserialize<std::vector<QuestData>>(text, settings);
    EXPECT_TRUE(FieldsEqual(back, many));
    // One question per type met (vector<QuestData>, QuestData, string, int, vector<string>).
    EXPECT_EQ(counting->asked.load(), 5);
}

TEST(JsonConverters, AFamilyConverterWorksThroughViews) {
    Boxes b;
    b.small.value = 3;
    // 2 to the power 40 does not fit in 32 bits, so a path that narrowed the value to int would
    // show.
    b.large.value = 1LL << 40;
    EXPECT_EQ(Serialize(b), R"({"small":3,"large":1099511627776,"mood":1})");

    JsonSettings settings;
    settings.AddConverter(std::make_shared<BoxedAsText>()).AddConverter(std::make_shared<EnumByName>());
    std::string text = Serialize(b, settings);
    EXPECT_EQ(text, R"({"small":"3","large":"1099511627776","mood":"Happy"})");
    // The boxes come from strings through the converter, while the mood comes from a number
    // because `EnumByName` does not read.
    Boxes back = Deserialize<Boxes>(R"({"small":"4","large":"5","mood":5})", settings);
    EXPECT_EQ(back.small.value, 4);
    EXPECT_EQ(back.large.value, 5);
    EXPECT_EQ(back.mood, Mood::Sleepy);
    // The converter has claimed the type, so a bare number is an error and does not fall back to
    // the box's own rules.
    EXPECT_THROW(Deserialize<Boxes>(R"({"small":4})", settings), JsonSerializationException);

    EXPECT_TRUE(TypeOf<Boxed<int>>().Has<BoxedTag>());
    EXPECT_FALSE(TypeOf<int>().Has<BoxedTag>());
    EXPECT_EQ(TypeOf<Boxed<int>>().As<ITextValue>(static_cast<const void*>(&b.small)), &b.small);
    // The tag is listed among the views, so `Has` finds it, but a box contains no `BoxedTag`
    // object to point to, so `As` gives null.
    EXPECT_EQ(TypeOf<Boxed<int>>().As<BoxedTag>(static_cast<const void*>(&b.small)), nullptr);
}
