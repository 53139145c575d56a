#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold::pagegen {

// A field value of a page template: the JSON values the field reader takes, and references to
// other objects of the page by name, which become the engine's object and component indices
// only when the page is written.
class PageValue {
public:
    enum class Kind { Null, Bool, Number, String, List, Record, Reference };
    using Members = std::vector<std::pair<std::string, PageValue>>;
    // Indices of a reference: the object, and the component (-1 for the object itself).
    using Resolve = std::function<std::pair<int, int>(const std::string& object, const std::string& component)>;

    PageValue() = default;
    PageValue(std::nullptr_t) {}  // NOLINT(implicit)
    PageValue(bool value) : kind_(Kind::Bool), bool_(value) {}  // NOLINT(implicit)
    PageValue(int value) : kind_(Kind::Number), number_(value) {}  // NOLINT(implicit)
    PageValue(float value) : kind_(Kind::Number), number_(value) {}  // NOLINT(implicit)
    PageValue(double value) : kind_(Kind::Number), number_(value) {}  // NOLINT(implicit)
    PageValue(const char* value) : kind_(Kind::String), text_(value) {}  // NOLINT(implicit)
    PageValue(std::string value) : kind_(Kind::String), text_(std::move(value)) {}  // NOLINT(implicit)

    static PageValue List(std::vector<PageValue> items);
    static PageValue Record(Members members);
    static PageValue Colour(float r, float g, float b, float a = 1);
    // The object of that name, or its first component of `componentType`.
    static PageValue Ref(std::string objectName, std::string componentType = "");

    Kind kind() const { return kind_; }
    // Sets a member of a record, in place of one of that name (appended otherwise).
    void Set(const std::string& member, PageValue value);

    // Writes the value as the template's JSON; references go through `resolve`.
    void Write(std::string& out, const Resolve& resolve) const;

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    // The string, or a reference's object name.
    std::string text_;
    // A reference's component type.
    std::string component_;
    std::vector<PageValue> items_;
    Members members_;
};

}  // namespace plyfold::pagegen
