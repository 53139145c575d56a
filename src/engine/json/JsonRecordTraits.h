#pragma once

#include "engine/json/JsonTraits.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

namespace detail {
// Accepts any field; only used to detect a Fields template.
struct FieldProbe {
    template <class F>
    void Field(std::string_view, F&) {}
};
}  // namespace detail

// A record: a type that names its fields once, in a member template that every visitor
// (reading, writing, comparing) goes through. See Json.h.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, detail::FieldProbe& probe) { t.Fields(probe); };

// Writes each field as a member, in Fields order.
class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& writer) : writer_(writer) {}
    template <class F>
    void Field(std::string_view name, const F& value) {
        writer_.Key(name);
        WriteValue(value, writer_);
    }

private:
    JsonWriter& writer_;
};

// Fills each field from the member of the same name (ordinal match). Members usually come in
// Fields order, so the search starts after the last member found; stored members no field
// names are ignored, and a field with no member keeps its value.
class FieldReader {
public:
    FieldReader(const JsonValue& object, JsonReadContext& ctx) : object_(object), members_(object.Members()), ctx_(ctx) {}
    template <class F>
    void Field(std::string_view name, F& value) {
        if (const JsonMember* m = Find(name)) ReadMember(object_, m->Name(), m->value, value, ctx_);
    }

private:
    const JsonMember* Find(std::string_view name) {
        const size_t n = members_.size();
        for (size_t k = 0; k < n; ++k) {
            size_t i = cursor_ + k;
            if (i >= n) i -= n;
            if (members_[i].Name() == name) {
                cursor_ = i + 1;
                return &members_[i];
            }
        }
        return nullptr;
    }

    const JsonValue& object_;
    std::span<const JsonMember> members_;
    JsonReadContext& ctx_;
    size_t cursor_ = 0;
};

// Compares two records field by field. The fields of the second record are gathered first
// (their addresses, in Fields order); the i-th field of the first is then compared with the
// i-th address, which holds a value of the same type because both come from one Fields.
class FieldComparer {
public:
    template <class T>
    static bool Equal(const T& a, const T& b) {
        FieldComparer comparer;
        Gatherer gather{comparer};
        const_cast<T&>(b).Fields(gather);
        comparer.next_ = 0;
        const_cast<T&>(a).Fields(comparer);
        return comparer.equal_;
    }

    template <class F>
    void Field(std::string_view, const F& value) {
        const void* other = At(next_++);
        if (equal_) equal_ = ValuesEqual<F>(value, *static_cast<const F*>(other));
    }

private:
    struct Gatherer {
        FieldComparer& comparer;
        template <class F>
        void Field(std::string_view, const F& value) {
            comparer.Add(&value);
        }
    };

    void Add(const void* field) {
        if (count_ < inline_.size())
            inline_[count_] = field;
        else
            more_.push_back(field);
        ++count_;
    }
    const void* At(size_t i) const { return i < inline_.size() ? inline_[i] : more_[i - inline_.size()]; }

    std::array<const void*, 32> inline_{};
    std::vector<const void*> more_;
    size_t count_ = 0;
    size_t next_ = 0;
    bool equal_ = true;
};

namespace detail {
// The members of a record, without the braces, so that "$type" can go first.
template <JsonRecord T>
void WriteFields(const T& value, JsonWriter& writer) {
    FieldWriter fields(writer);
    const_cast<T&>(value).Fields(fields);
}
}  // namespace detail

// Records: a JSON object, filled in place. JSON null resets the record to a default one.
template <JsonRecord T>
struct JsonTraits<T> {
    static void Write(const T& value, JsonWriter& writer) {
        writer.StartObject();
        detail::WriteFields(value, writer);
        writer.EndObject();
    }
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx) {
        if (json.IsNull()) {
            if constexpr (std::is_move_assignable_v<T>)
                value = T{};
            else
                JsonReadContext::FailConversion(json, TypeName<T>());
            return;
        }
        if (!json.IsObject()) JsonReadContext::FailConversion(json, TypeName<T>(), "A JSON object was expected.");
        FieldReader fields(json, ctx);
        value.Fields(fields);
    }
    static bool Equal(const T& a, const T& b) { return FieldComparer::Equal(a, b); }
};

}  // namespace engine::json
