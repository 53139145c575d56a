// Arbitrary bytes through the JSON layer: to the DOM, and into a record shaped like a save
// section. Besides crashes and sanitizer reports it checks that whatever was read writes out
// and reads back the same.

#include "engine/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine::json;

enum class FuzzKind { Zero = 0, One = 1, Big = 1000 };

struct FuzzBase {
    virtual ~FuzzBase() = default;
    int id = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
    }
};

struct FuzzDerived : FuzzBase {
    std::vector<double> values;
    template <class V>
    void Fields(V& v) {
        FuzzBase::Fields(v);
        v.Field("values", values);
    }
};

struct FuzzRecord {
    std::string name;
    int32_t count = 0;
    uint8_t small = 0;
    int64_t wide = 0;
    double ratio = 0;
    float volume = 1;
    bool on = false;
    FuzzKind kind = FuzzKind::Zero;
    engine::BigInteger amount;
    std::optional<std::string> label;
    std::vector<FuzzRecord> children;
    std::map<int, std::string> byId;
    engine::OrderedMap<std::string, engine::BigInteger> currency;
    engine::OrderedMap<FuzzKind, bool> flags;
    std::unique_ptr<FuzzBase> shape;
    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("count", count);
        v.Field("small", small);
        v.Field("wide", wide);
        v.Field("ratio", ratio);
        v.Field("volume", volume);
        v.Field("on", on);
        v.Field("kind", kind);
        v.Field("amount", amount);
        v.Field("label", label);
        v.Field("children", children);
        v.Field("byId", byId);
        v.Field("currency", currency);
        v.Field("flags", flags);
        v.Field("shape", shape);
    }
};

const JsonSettings& Skipping() {
    static const JsonSettings settings = [] {
        JsonSettings s;
        s.onError = [](const JsonErrorArgs&) { return true; };
        return s;
    }();
    return settings;
}

}  // namespace

ENGINE_DESCRIBE_ENUM(FuzzKind, Zero, One, Big)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        TypeRegistry::Global().Register<FuzzBase, FuzzDerived>("Fuzz.Derived, Fuzz");
        return true;
    }();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // The DOM: what parses writes out as text that parses to the same value.
    try {
        JsonValue value = JsonParser::Parse(text);
        std::string once = value.ToText();
        JsonValue again = JsonParser::Parse(once);
        if (!(again == value) || again.ToText() != once) std::abort();
        (void)JsonParser::Parse(value.ToText(JsonFormatting::Indented));
    } catch (const JsonReaderException&) {
    }

    // A record, skipping what does not fit: never throws, and round-trips.
    FuzzRecord record;
    Populate(text, record, Skipping());
    std::string written = Serialize(record);
    FuzzRecord back = Deserialize<FuzzRecord>(written);
    if (!FieldsEqual(record, back) || Serialize(back) != written) std::abort();

    // Raising instead: only the layer's own exception leaves the read.
    try {
        (void)Deserialize<FuzzRecord>(text);
    } catch (const JsonSerializationException&) {
    }
    return 0;
}
