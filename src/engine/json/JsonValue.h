#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace engine::json {

enum class JsonKind : uint8_t { Null, Bool, Number, String, Array, Object };
enum class JsonFormatting { Compact, Indented };

struct JsonMember;

// One JSON value: null, bool, number, string, array or object. Numbers keep their exact source
// text, so an integer of any length survives (a save's big amounts have hundreds of digits);
// object members stay in document order.
//
// A node is 16 bytes. Strings and numbers of up to 14 bytes live inside the node; longer ones,
// and the elements of an array or object, take one allocation each. A parsed 1 MB save is a few
// tens of thousands of nodes, so the allocations matter more than anything else here: a
// document parsed for reading records takes them from a JsonArena instead (JsonParser), and
// such a value, with everything inside it, frees nothing of its own.
class JsonValue {
public:
    JsonValue() noexcept : aux_(0), kind_(JsonKind::Null) {}  // raw_ is read only for the kinds that set it
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue() { Release(); }

    static JsonValue Boolean(bool value);
    static JsonValue String(std::string_view text);
    // `text` must be a JSON number ("-12", "1.5e3"); throws engine::ArgumentException otherwise.
    static JsonValue Number(std::string_view text);
    static JsonValue Array();
    static JsonValue Object();

    JsonKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == JsonKind::Null; }
    bool IsBool() const { return kind_ == JsonKind::Bool; }
    bool IsNumber() const { return kind_ == JsonKind::Number; }
    bool IsString() const { return kind_ == JsonKind::String; }
    bool IsArray() const { return kind_ == JsonKind::Array; }
    bool IsObject() const { return kind_ == JsonKind::Object; }

    // Valid only for the kind they name (checked in debug builds).
    bool GetBool() const {
        assert(IsBool());
        return aux_ != 0;
    }
    std::string_view NumberText() const {
        assert(IsNumber());
        return Text();
    }
    std::string_view GetString() const {
        assert(IsString());
        return Text();
    }
    // Empty for values that are not arrays (objects).
    std::span<const JsonValue> Elements() const {
        return IsArray() ? std::span<const JsonValue>(Items<JsonValue>(), Count()) : std::span<const JsonValue>();
    }
    std::span<JsonValue> Elements() { return IsArray() ? std::span<JsonValue>(Items<JsonValue>(), Count()) : std::span<JsonValue>(); }
    std::span<const JsonMember> Members() const;
    std::span<JsonMember> Members();

    // Element or member count; 0 for scalars.
    size_t Size() const { return IsContainer() ? Count() : 0; }
    // First member with this name (ordinal), or null; also null when this is not an object.
    const JsonValue* Find(std::string_view name) const;

    void Append(JsonValue value);                          // arrays
    void AddMember(std::string_view name, JsonValue value);  // objects; names are not made unique
    void Reserve(size_t count);                            // arrays and objects; exact

    std::string ToText(JsonFormatting formatting = JsonFormatting::Compact) const;

    // Structural equality; numbers compare by their text ("1" and "1.0" differ).
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    friend class JsonDomBuilder;
    static constexpr size_t kInline = 14;
    static constexpr uint8_t kHeap = 0xFF;
    // Text or container storage that belongs to an arena. A borrowed container holds only
    // borrowed or inline values, so releasing it needs no walk over its items.
    static constexpr uint8_t kBorrowed = 0xFE;

    bool IsContainer() const { return kind_ == JsonKind::Array || kind_ == JsonKind::Object; }
    // Text of strings and numbers: inline bytes, or a pointer and a length.
    std::string_view Text() const {
        if (aux_ <= kInline) return {reinterpret_cast<const char*>(raw_), aux_};
        const char* p;
        uint32_t n;
        std::memcpy(&p, raw_, sizeof p);
        std::memcpy(&n, raw_ + 8, sizeof n);
        return {p, n};
    }
    void SetText(std::string_view text);
    // Arrays and objects: a pointer to the allocation and the item count.
    void* Block() const {
        void* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    uint32_t Count() const {
        uint32_t n;
        std::memcpy(&n, raw_ + 8, sizeof n);
        return n;
    }
    void SetBlock(void* block, uint32_t count) {
        std::memcpy(raw_, &block, sizeof block);
        std::memcpy(raw_ + 8, &count, sizeof count);
    }
    // The items follow an 8-byte header that holds the capacity.
    template <class Item>
    Item* Items() const {
        void* block = Block();
        return block ? reinterpret_cast<Item*>(static_cast<unsigned char*>(block) + 8) : nullptr;
    }
    template <class Item>
    void Grow(size_t minCapacity, bool exact);
    void Release() noexcept;
    void CopyFrom(const JsonValue& other);

    alignas(8) unsigned char raw_[kInline];
    uint8_t aux_;  // bool value; text length when inline, kHeap when allocated, kBorrowed
    JsonKind kind_;
};

struct JsonMember {
    JsonValue name;  // always a string
    JsonValue value;

    std::string_view Name() const { return name.GetString(); }
    friend bool operator==(const JsonMember& a, const JsonMember& b) = default;
};

inline std::span<const JsonMember> JsonValue::Members() const {
    return IsObject() ? std::span<const JsonMember>(Items<JsonMember>(), Count()) : std::span<const JsonMember>();
}
inline std::span<JsonMember> JsonValue::Members() {
    return IsObject() ? std::span<JsonMember>(Items<JsonMember>(), Count()) : std::span<JsonMember>();
}

}  // namespace engine::json
