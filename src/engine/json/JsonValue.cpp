/*
 * Implements the storage behind a JSON node: short text sits in its raw bytes, longer text and
 * container items in a separate block, and aux_ tells who frees it. The factories start from a
 * null node and fill it in; SetText and Grow acquire storage, and Release gives back what the node
 * owns. Moves take over the 16 bytes and blank the source, while copies are deep and own their
 * storage even when the source borrows from an arena.
 */
#include "engine/json/JsonValue.h"

#include "engine/core/Exception.h"
#include "engine/json/JsonNumber.h"
#include "engine/json/JsonWriter.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <new>

namespace engine::json {

namespace {

// An array or object allocation: the capacity, then the items.
struct BlockHeader {
    uint32_t capacity;
    // Pads the header to 8 bytes, which keeps the items behind it aligned.
    uint32_t unused;
};
static_assert(sizeof(BlockHeader) == 8 && alignof(JsonValue) <= 8);

uint32_t Capacity(void* block) { return block ? static_cast<BlockHeader*>(block)->capacity : 0; }

template <class Item>
Item* ItemsOf(void* block) {
    static_assert(sizeof(BlockHeader) == 8, "JsonValue::Items skips 8 bytes");
    return reinterpret_cast<Item*>(static_cast<unsigned char*>(block) + sizeof(BlockHeader));
}

// Returns raw storage in which the caller must construct the items. Capacity is capped because the
// header and the node's item count are both 32-bit.
template <class Item>
void* AllocateBlock(size_t capacity) {
    if (capacity > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    void* block = ::operator new(sizeof(BlockHeader) + capacity * sizeof(Item));
    static_cast<BlockHeader*>(block)->capacity = static_cast<uint32_t>(capacity);
    return block;
}

}  // namespace

// Expects a node that owns nothing, since old storage is not freed, and leaves kind_ to the
// caller. A text of 14 bytes stays inline with aux_ = 14; one of 15 goes to the heap, with its
// pointer at raw_ and its length at raw_ + 8.
void JsonValue::SetText(std::string_view text) {
    if (text.size() <= kInline) {
        // An empty view may have a null data pointer, which memcpy must not be given.
        if (!text.empty()) std::memcpy(raw_, text.data(), text.size());
        aux_ = static_cast<uint8_t>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    char* p = static_cast<char*>(::operator new(text.size()));
    std::memcpy(p, text.data(), text.size());
    uint32_t n = static_cast<uint32_t>(text.size());
    std::memcpy(raw_, &p, sizeof p);
    std::memcpy(raw_ + 8, &n, sizeof n);
    aux_ = kHeap;
}

// Makes room for minCapacity items by moving them to a larger block. Without exact, single appends
// to an empty container give capacities 4, 8, 16, which spreads the cost of moving; after an exact
// 5, the sixth append gives 10.
template <class Item>
void JsonValue::Grow(size_t minCapacity, bool exact) {
    void* old = Block();
    size_t capacity = Capacity(old);
    if (minCapacity <= capacity) return;
    size_t next = exact ? minCapacity : capacity < 4 ? 4 : capacity * 2;
    if (next < minCapacity) next = minCapacity;
    // The step that can throw comes before any item moves, so a failure leaves the value intact.
    void* block = AllocateBlock<Item>(next);
    uint32_t n = Count();
    Item* from = Items<Item>();
    Item* to = ItemsOf<Item>(block);
    for (uint32_t i = 0; i < n; ++i) {
        new (to + i) Item(std::move(from[i]));
        from[i].~Item();
    }
    // A borrowed block belongs to its arena and must not be deleted here.
    if (aux_ != kBorrowed) ::operator delete(old);
    aux_ = 0;  // the new block is this value's own; borrowed items in it free nothing
    SetBlock(block, n);
}

// Ends with a null node, so a second call frees nothing. Containers destroy their items before the
// block, which releases nested values recursively.
void JsonValue::Release() noexcept {
    switch (kind_) {
        case JsonKind::String:
        case JsonKind::Number:
            if (aux_ == kHeap) ::operator delete(const_cast<char*>(Text().data()));
            break;
        case JsonKind::Array: {
            if (aux_ == kBorrowed) break;
            JsonValue* items = Items<JsonValue>();
            for (uint32_t i = 0, n = Count(); i < n; ++i) items[i].~JsonValue();
            ::operator delete(Block());
            break;
        }
        case JsonKind::Object: {
            if (aux_ == kBorrowed) break;
            JsonMember* items = Items<JsonMember>();
            for (uint32_t i = 0, n = Count(); i < n; ++i) items[i].~JsonMember();
            ::operator delete(Block());
            break;
        }
        default:
            break;
    }
    kind_ = JsonKind::Null;
    aux_ = 0;
}

// Expects a fresh null node, as nothing it held would be freed.
void JsonValue::CopyFrom(const JsonValue& other) {
    switch (other.kind_) {
        case JsonKind::Null:
        case JsonKind::Bool:
            kind_ = other.kind_;
            aux_ = other.aux_;
            return;
        case JsonKind::String:
        case JsonKind::Number:
            // Text comes before kind_: if the allocation throws, the node is still null and its
            // destructor frees nothing.
            SetText(other.Text());
            kind_ = other.kind_;
            return;
        case JsonKind::Array: {
            kind_ = JsonKind::Array;
            aux_ = 0;
            // A valid empty array must stand before anything below throws: the copy constructor
            // delegates, so the destructor then still runs on this node.
            SetBlock(nullptr, 0);
            uint32_t n = other.Count();
            if (n == 0) return;
            void* block = AllocateBlock<JsonValue>(n);
            JsonValue* to = ItemsOf<JsonValue>(block);
            const JsonValue* from = other.Items<JsonValue>();
            uint32_t done = 0;
            try {
                for (; done < n; ++done) new (to + done) JsonValue(from[done]);
            } catch (...) {
                // The block is not attached to the node yet, so the copies made so far have to be
                // undone here.
                for (uint32_t i = 0; i < done; ++i) to[i].~JsonValue();
                ::operator delete(block);
                throw;
            }
            SetBlock(block, n);
            return;
        }
        case JsonKind::Object: {
            kind_ = JsonKind::Object;
            aux_ = 0;
            SetBlock(nullptr, 0);
            uint32_t n = other.Count();
            if (n == 0) return;
            void* block = AllocateBlock<JsonMember>(n);
            JsonMember* to = ItemsOf<JsonMember>(block);
            const JsonMember* from = other.Items<JsonMember>();
            uint32_t done = 0;
            try {
                for (; done < n; ++done) new (to + done) JsonMember(from[done]);
            } catch (...) {
                for (uint32_t i = 0; i < done; ++i) to[i].~JsonMember();
                ::operator delete(block);
                throw;
            }
            SetBlock(block, n);
            return;
        }
    }
}

JsonValue::JsonValue(const JsonValue& other) : JsonValue() { CopyFrom(other); }

JsonValue::JsonValue(JsonValue&& other) noexcept {
    // A bitwise copy works because the node holds no pointer into itself; Text finds inline bytes
    // from the node's current address. Blanking the source leaves a single owner.
    std::memcpy(static_cast<void*>(this), &other, sizeof(JsonValue));
    other.kind_ = JsonKind::Null;
    other.aux_ = 0;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) {
        // Copying first keeps the target unchanged on a throw, and lets other be an item inside
        // this value.
        JsonValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this != &other) {
        // `other` may live inside this value (v = std::move(v.Elements()[0])): take it out first.
        JsonValue taken(std::move(other));
        Release();
        std::memcpy(static_cast<void*>(this), &taken, sizeof(JsonValue));
        // The storage now belongs to this value, so the destructor of taken must find a null.
        taken.kind_ = JsonKind::Null;
        taken.aux_ = 0;
    }
    return *this;
}

JsonValue JsonValue::Boolean(bool value) {
    JsonValue v;
    v.kind_ = JsonKind::Bool;
    v.aux_ = value ? 1 : 0;
    return v;
}

JsonValue JsonValue::String(std::string_view text) {
    JsonValue v;
    v.SetText(text);
    v.kind_ = JsonKind::String;
    return v;
}

JsonValue JsonValue::Number(std::string_view text) {
    if (!JsonNumber::IsValid(text)) throw ArgumentException("Not a JSON number: \"" + std::string(text) + "\"");
    JsonValue v;
    v.SetText(text);
    v.kind_ = JsonKind::Number;
    return v;
}

JsonValue JsonValue::Array() {
    JsonValue v;
    // The default constructor leaves raw_ unset, but containers read their block and count from
    // it.
    v.SetBlock(nullptr, 0);
    v.kind_ = JsonKind::Array;
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.SetBlock(nullptr, 0);
    v.kind_ = JsonKind::Object;
    return v;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    // A linear search in which the earliest of duplicate names wins. The returned pointer lasts
    // only until the items move, as when AddMember grows the block.
    for (const JsonMember& m : Members())
        if (m.Name() == name) return &m.value;
    return nullptr;
}

// Taking value by value lets an array append one of its own elements: the copy exists before Grow
// moves the items.
void JsonValue::Append(JsonValue value) {
    assert(IsArray());
    uint32_t n = Count();
    // Widened before adding, so a count of 4294967295 does not wrap to 0 but asks for more than
    // AllocateBlock accepts.
    Grow<JsonValue>(size_t{n} + 1, false);
    new (Items<JsonValue>() + n) JsonValue(std::move(value));
    SetBlock(Block(), n + 1);
}

void JsonValue::AddMember(std::string_view name, JsonValue value) {
    assert(IsObject());
    // Built before growing, because name may view inline text of a member that Grow relocates.
    JsonMember member{String(name), std::move(value)};
    uint32_t n = Count();
    Grow<JsonMember>(size_t{n} + 1, false);
    new (Items<JsonMember>() + n) JsonMember(std::move(member));
    SetBlock(Block(), n + 1);
}

// Does not shrink, and ignores scalars. No spare room is added, so reserving one more before each
// append would reallocate every time.
void JsonValue::Reserve(size_t count) {
    if (IsArray()) Grow<JsonValue>(count, true);
    if (IsObject()) Grow<JsonMember>(count, true);
}

std::string JsonValue::ToText(JsonFormatting formatting) const {
    JsonWriter writer(formatting);
    writer.Value(*this);
    return writer.TakeText();
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonKind::Null:
            return true;
        case JsonKind::Bool:
            return a.aux_ == b.aux_;
        case JsonKind::Number:
        case JsonKind::String:
            // Texts are compared without aux_, as equal long texts may be owned in one value and
            // borrowed in the other.
            return a.Text() == b.Text();
        case JsonKind::Array: {
            auto x = a.Elements(), y = b.Elements();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!(x[i] == y[i])) return false;
            return true;
        }
        case JsonKind::Object: {
            // Member order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
            auto x = a.Members(), y = b.Members();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!(x[i] == y[i])) return false;
            return true;
        }
    }
    return false;
}

}  // namespace engine::json
