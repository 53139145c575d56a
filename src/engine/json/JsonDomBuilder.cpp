/*
 * Turns parse events into a value tree with one value stack and a second stack of start positions.
 * Scalars and member names are pushed as they come; closing a container moves everything above its
 * start position into one block and leaves the container in their place. Starts and ends must
 * therefore pair up, and a member's name must come directly before its value.
 */
#include "engine/json/JsonDomBuilder.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <new>

namespace engine::json {

// Values are made in their place on the stack: this runs once per value of a parsed document.
void JsonDomBuilder::Text(std::string_view text, JsonKind kind) {
    JsonValue& v = stack_.emplace_back();
    if (arena_ && text.size() > JsonValue::kInline) {
        if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
        char* p = static_cast<char*>(arena_->Allocate(text.size()));
        std::memcpy(p, text.data(), text.size());
        uint32_t n = static_cast<uint32_t>(text.size());
        // A borrowed text is a pointer in the first bytes of `raw_` and a 32-bit length at offset
        // 8, hence the size check above.
        std::memcpy(v.raw_, &p, sizeof p);
        std::memcpy(v.raw_ + 8, &n, sizeof n);
        v.aux_ = JsonValue::kBorrowed;
    } else {
        v.SetText(text);
    }
    v.kind_ = kind;
}

void JsonDomBuilder::SourceText(std::string_view text, JsonKind kind) {
    // Short texts go inline even when the source may be borrowed, and without borrowing Text picks
    // the storage.
    if (!borrowSource_ || text.size() <= JsonValue::kInline) return Text(text, kind);
    if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    JsonValue& v = stack_.emplace_back();
    const char* p = text.data();
    uint32_t n = static_cast<uint32_t>(text.size());
    std::memcpy(v.raw_, &p, sizeof p);
    std::memcpy(v.raw_ + 8, &n, sizeof n);
    v.aux_ = JsonValue::kBorrowed;
    v.kind_ = kind;
}

void JsonDomBuilder::Bool(bool value) {
    JsonValue& v = stack_.emplace_back();
    v.aux_ = value ? 1 : 0;
    v.kind_ = JsonKind::Bool;
}

void* JsonDomBuilder::Block(JsonValue& container, size_t count, size_t itemSize) {
    if (!arena_ || count == 0) {
        container.Reserve(count);
        return container.Block();
    }
    if (count > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    // The same layout as the heap's blocks: the capacity in an 8-byte header, then the items.
    void* block = arena_->Allocate(8 + count * itemSize);
    const uint32_t capacity = static_cast<uint32_t>(count);
    std::memcpy(block, &capacity, sizeof capacity);
    // The count stays 0 until the caller has constructed the items and sets the real one.
    container.SetBlock(block, 0);
    container.aux_ = JsonValue::kBorrowed;
    return block;
}

void JsonDomBuilder::EndObject() {
    assert(!starts_.empty());
    size_t start = starts_.back();
    starts_.pop_back();
    // Names and values alternate from `start`: with `start` 3 and 7 values on the stack, the
    // object has 2 members, the first from slots 3 and 4.
    size_t count = (stack_.size() - start) / 2;
    JsonValue object = JsonValue::Object();
    Block(object, count, sizeof(JsonMember));
    JsonMember* to = object.Items<JsonMember>();
    for (size_t i = 0; i < count; ++i)
        new (to + i) JsonMember{std::move(stack_[start + 2 * i]), std::move(stack_[start + 2 * i + 1])};
    object.SetBlock(object.Block(), static_cast<uint32_t>(count));
    // Drops the moved-from slots but keeps one for the object; for an empty object this adds the
    // slot instead.
    stack_.resize(start + 1);
    stack_[start] = std::move(object);
}

void JsonDomBuilder::EndArray() {
    assert(!starts_.empty());
    size_t start = starts_.back();
    starts_.pop_back();
    size_t count = stack_.size() - start;
    JsonValue array = JsonValue::Array();
    Block(array, count, sizeof(JsonValue));
    JsonValue* to = array.Items<JsonValue>();
    // The block is raw storage, so each item is move-constructed in place, not assigned.
    for (size_t i = 0; i < count; ++i) new (to + i) JsonValue(std::move(stack_[start + i]));
    array.SetBlock(array.Block(), static_cast<uint32_t>(count));
    stack_.resize(start + 1);
    stack_[start] = std::move(array);
}

JsonValue JsonDomBuilder::Take() {
    assert(starts_.empty() && stack_.size() == 1);
    JsonValue root = std::move(stack_.back());
    stack_.clear();
    return root;
}

}  // namespace engine::json
