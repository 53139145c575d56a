#include "engine/json/JsonDomBuilder.h"

#include <cassert>
#include <new>

namespace engine::json {

// Values are made in their place on the stack: this runs once per value of a parsed document.
void JsonDomBuilder::Text(std::string_view text, JsonKind kind) {
    JsonValue& v = stack_.emplace_back();
    v.SetText(text);
    v.kind_ = kind;
}

void JsonDomBuilder::Bool(bool value) {
    JsonValue& v = stack_.emplace_back();
    v.aux_ = value ? 1 : 0;
    v.kind_ = JsonKind::Bool;
}

void JsonDomBuilder::EndObject() {
    assert(!starts_.empty());
    size_t start = starts_.back();
    starts_.pop_back();
    size_t count = (stack_.size() - start) / 2;
    JsonValue object = JsonValue::Object();
    object.Reserve(count);
    JsonMember* to = object.Items<JsonMember>();
    for (size_t i = 0; i < count; ++i)
        new (to + i) JsonMember{std::move(stack_[start + 2 * i]), std::move(stack_[start + 2 * i + 1])};
    object.SetBlock(object.Block(), static_cast<uint32_t>(count));
    stack_.resize(start + 1);
    stack_[start] = std::move(object);
}

void JsonDomBuilder::EndArray() {
    assert(!starts_.empty());
    size_t start = starts_.back();
    starts_.pop_back();
    size_t count = stack_.size() - start;
    JsonValue array = JsonValue::Array();
    array.Reserve(count);
    JsonValue* to = array.Items<JsonValue>();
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
