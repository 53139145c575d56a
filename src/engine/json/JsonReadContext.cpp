/*
 * Turns a failed value into either a skip or one JsonSerializationException that carries the JSON
 * path. Fail throws a light internal error. The catch block of the member or element read around
 * it calls HandleCurrentError, which gathers message, path and container text and asks the
 * settings' handler. The helpers above it only build text for those reports, and they cap its
 * length so that large input gives short errors.
 */
#include "engine/json/JsonReadContext.h"

#include "engine/json/JsonSerializationException.h"

#include <exception>
#include <new>

namespace engine::json {

namespace {

// Thrown by Fail: cheap (no stack text), since a skipped value never leaves the read.
struct ReadError {
    std::string message;
    std::string innerMessage;
};

constexpr size_t kMaxObjectText = 1024;

// Decides whether Path writes a name bare after a dot or in brackets and quotes. The empty name
// counts as not plain, since it would be invisible between dots.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        switch (c) {
            case '.': case ' ': case '\'': case '/': case '"': case '[': case ']': case '(': case ')':
            case '\t': case '\n': case '\r': case '\f': case '\b': case '\\':
                return false;
            default:
                break;
        }
    }
    return true;
}

// Short form of a value for conversion messages. Numbers and strings are cut at 64 bytes, and
// arrays and objects show no content at all.
std::string Describe(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return "{null}";
        case JsonKind::Bool:
            return value.GetBool() ? "True" : "False";
        case JsonKind::Number: {
            std::string_view t = value.NumberText();
            return t.size() > 64 ? std::string(t.substr(0, 64)) + "..." : std::string(t);
        }
        case JsonKind::String: {
            std::string_view t = value.GetString();
            return "\"" + (t.size() > 64 ? std::string(t.substr(0, 64)) + "..." : std::string(t)) + "\"";
        }
        case JsonKind::Array:
            return "[...]";
        case JsonKind::Object:
            return "{...}";
    }
    return {};
}

void AppendQuoted(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Compact JSON of `value`, stopping soon after `limit` bytes: a skipped error in a large array
// must not cost a pass over the whole array, or a document full of bad values would take
// quadratic time.
void AppendText(const JsonValue& value, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    switch (value.Kind()) {
        case JsonKind::Null:
            out += "null";
            return;
        case JsonKind::Bool:
            out += value.GetBool() ? "true" : "false";
            return;
        case JsonKind::Number:
            // One byte more than the limit is enough to push the size past it, which is how
            // ObjectText learns that the text was cut.
            out += value.NumberText().substr(0, limit + 1);
            return;
        case JsonKind::String:
            AppendQuoted(value.GetString().substr(0, limit + 1), out);
            return;
        case JsonKind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& e : value.Elements()) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                AppendText(e, out, limit);
            }
            out += ']';
            return;
        }
        case JsonKind::Object: {
            out += '{';
            bool first = true;
            for (const JsonMember& m : value.Members()) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                AppendQuoted(m.Name().substr(0, limit + 1), out);
                out += ':';
                AppendText(m.value, out, limit);
            }
            out += '}';
            return;
        }
    }
}

// Text of up to 1024 bytes is returned whole. Longer text is cut there and gets "...", so the
// result is at most 1027 bytes.
std::string ObjectText(const JsonValue& container) {
    std::string text;
    AppendText(container, text, kMaxObjectText);
    if (text.size() <= kMaxObjectText) return text;
    // Index 1024 exists because the text is longer than that. If the byte there continues a
    // character, the cut moves back to that character's first byte, and the whole character is
    // dropped.
    size_t cut = kMaxObjectText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    text.resize(cut);
    text += "...";
    return text;
}

}  // namespace

void JsonReadContext::Fail(std::string message, std::string innerMessage) {
    throw ReadError{std::move(message), std::move(innerMessage)};
}

void JsonReadContext::FailConversion(const JsonValue& value, std::string_view typeName, std::string_view reason) {
    std::string message = "Error converting value " + Describe(value) + " to type '" + std::string(typeName) + "'.";
    if (!reason.empty()) {
        message += ' ';
        message += reason;
    }
    Fail(std::move(message));
}

// Builds the path from the outermost segment inwards. The name a, index 2 and the name "b c" give
// a[2]['b c'].
std::string JsonReadContext::Path() const {
    std::string out;
    for (const Segment& s : path_) {
        if (!s.isName) {
            out += '[';
            out += std::to_string(s.sizeOrIndex);
            out += ']';
            continue;
        }
        // Segments hold a pointer and a length, not a copy, so the text given to PushName must
        // outlive its segment.
        std::string_view name(s.name, s.sizeOrIndex);
        if (IsPlainName(name)) {
            if (!out.empty()) out += '.';
            out += name;
        } else {
            out += "['";
            for (char c : name) {
                if (c == '\'' || c == '\\') out += '\\';
                out += c;
            }
            out += "']";
        }
    }
    return out;
}

void JsonReadContext::HandleCurrentError(const JsonValue* container) {
    std::string message, inner;
    try {
        // Rethrows the exception the caller is handling so that the clauses below can sort it by
        // type. With no exception in flight this would end the program, hence the rule to call it
        // from a catch block.
        throw;
    } catch (const JsonSerializationException& e) {
        // An error already refused by the handler at a deeper level passes through every outer
        // level unchanged, so the handler hears of it once and the innermost path is kept.
        if (e.reported_) throw;
        message = e.Message();
        inner = e.InnerMessage();
    } catch (const ReadError& e) {
        message = e.message;
        inner = e.innerMessage;
    } catch (const std::bad_alloc&) {
        // Running out of memory is not a fault of the value, so the handler gets no chance to skip
        // it. This clause must stand before the one for std::exception, its base class.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    }
    // Anything else is not a failure of the value and goes on up untouched.
    JsonErrorArgs args;
    args.path = Path();
    // At the root the path is empty and the message stays as it was. Elsewhere it grows, for
    // example, by " Path 'a[2]'.".
    args.message = args.path.empty() ? message : message + " Path '" + args.path + "'.";
    args.innerMessage = std::move(inner);
    if (container) args.objectText = ObjectText(*container);
    // True from the handler means skip: the function returns and the read goes on after the value.
    // Without a handler, each error is raised.
    if (settings_.onError && settings_.onError(args)) return;
    JsonSerializationException error(std::move(args.message), std::move(args.innerMessage), std::move(args.path));
    // Set before the throw, because the outer reads that catch this exception test the flag above.
    error.reported_ = true;
    throw error;
}

}  // namespace engine::json
