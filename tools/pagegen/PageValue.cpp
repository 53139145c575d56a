/*
 * Builds the values of a page template and writes them as JSON text. Factories make lists, records
 * and references, Set edits a record, and Write walks the value recursively, appending to one
 * string. References hold names until then, when the caller's resolve function turns them into
 * indices.
 */
#include "pagegen/PageValue.h"

#include "engine/text/NumberFormat.h"

#include <cstdio>

namespace plyfold::pagegen {
namespace {

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

PageValue PageValue::List(std::vector<PageValue> items) {
    PageValue value;
    value.kind_ = Kind::List;
    value.items_ = std::move(items);
    return value;
}

PageValue PageValue::Record(Members members) {
    PageValue value;
    value.kind_ = Kind::Record;
    value.members_ = std::move(members);
    return value;
}

PageValue PageValue::Colour(float r, float g, float b, float a) { return Record({{"r", r}, {"g", g}, {"b", b}, {"a", a}}); }

PageValue PageValue::Ref(std::string objectName, std::string componentType) {
    PageValue value;
    value.kind_ = Kind::Reference;
    value.text_ = std::move(objectName);
    value.component_ = std::move(componentType);
    return value;
}

// A value of another kind becomes a record here. A replaced member keeps its place, so the written
// order is that of first insertion.
void PageValue::Set(const std::string& member, PageValue value) {
    kind_ = Kind::Record;
    for (auto& [name, existing] : members_)
        if (name == member) {
            existing = std::move(value);
            return;
        }
    members_.emplace_back(member, std::move(value));
}

void PageValue::Write(std::string& out, const Resolve& resolve) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += bool_ ? "true" : "false"; break;
        // The shortest digits that read back the same: 0.98 stays 0.98, 800 stays 800.
        case Kind::Number: out += engine::NumberFormat::Format(number_, "R"); break;
        case Kind::String: WriteString(out, text_); break;
        case Kind::List:
            out += '[';
            // Null items are written too, so the items after a gap keep their index.
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ", ";
                items_[i].Write(out, resolve);
            }
            out += ']';
            break;
        case Kind::Record:
            out += '{';
            for (size_t i = 0; i < members_.size(); ++i) {
                if (i) out += ", ";
                WriteString(out, members_[i].first);
                out += ": ";
                members_[i].second.Write(out, resolve);
            }
            out += '}';
            break;
        case Kind::Reference: {
            // A negative component index means the object itself and is left out: (12, -1) gives
            // {"object": 12}, while (12, 3) gives {"object": 12, "component": 3}.
            const auto [object, component] = resolve(text_, component_);
            out += "{\"object\": " + std::to_string(object);
            if (component >= 0) out += ", \"component\": " + std::to_string(component);
            out += '}';
            break;
        }
    }
}

}  // namespace plyfold::pagegen
