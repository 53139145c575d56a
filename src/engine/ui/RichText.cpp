/*
 * Splits marked-up text into plain text and a run of styled spans, in one pass from left to right.
 * A stack holds the styles in force, and `current` is the span still open at the end of the
 * output. A tag that opens or closes a style first flushes that span, then changes the stack and
 * gives the next span the style on top. So "a<b>c</b>" yields the text "ac" with a plain span 0..1
 * and a bold span 1..2.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Also drops trailing slashes, so that the value in <quad name=coin/> comes out as "coin".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'' || s.back() == '/')) s.remove_suffix(1);
    return s;
}

// The digit's value, or -1 for a character that is not a hex digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    bool bold = false;
    bool hasColor = false;
    Color color;
    float size = -1;
};

}  // namespace

// Leaves `out` untouched when it returns false. Names must match exactly, in lower case.
bool RichText::ParseColor(std::string_view v, Color& out) {
    v = Trim(v);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return false;
        // Alpha stays 1 when only six digits are given: "#FF8000" becomes 1, 0.502, 0, 1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size() / 2; ++i) {
            int hi = Hex(v[i * 2]), lo = Hex(v[i * 2 + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color{c[0], c[1], c[2], c[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named named[] = {{"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
                                  {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
                                  {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const Named& n : named)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

// `out` may be reused, as its old contents are cleared first. It ends up with at least one span,
// even for empty input.
void RichText::Parse(std::string_view in, bool markup, Parsed& out) {
    out.text.clear();
    out.spans.clear();
    out.pictures.clear();
    if (!markup) {
        out.text.assign(in);
        Span all;
        all.end = static_cast<uint32_t>(out.text.size());
        out.spans.push_back(all);
        return;
    }
    std::vector<Style> stack{Style{}};
    int boldDepth = 0, italicDepth = 0;
    std::vector<int> colorMarks, sizeMarks;  // stack depths where they were opened
    Span current{};
    // Ends the open span at the text written so far and starts the next one there in the style on
    // top of the stack. Stretches without text leave no span, so tags side by side add nothing.
    auto flush = [&] {
        current.end = static_cast<uint32_t>(out.text.size());
        if (current.end > current.start) out.spans.push_back(current);
        const Style& s = stack.back();
        current = Span{current.end, current.end, s.bold, s.hasColor, s.color, s.size, -1};
    };
    // The flush must come before the push, since the text so far belongs to the old style. It also
    // resets `current` to that old style, which is why the new one is copied in afterwards.
    auto push = [&](Style s) {
        flush();
        stack.push_back(s);
        current.bold = s.bold;
        current.hasColor = s.hasColor;
        current.color = s.color;
        current.size = s.size;
    };
    size_t i = 0;
    while (i < in.size()) {
        if (in[i] != '<') {
            size_t next = in.find('<', i);
            if (next == std::string_view::npos) next = in.size();
            out.text.append(in.substr(i, next - i));
            i = next;
            continue;
        }
        size_t close = in.find('>', i);
        // A '<' with no '>' after it is ordinary text, as in "3 < 4", and so is all that follows.
        if (close == std::string_view::npos) {
            out.text.append(in.substr(i));
            break;
        }
        std::string_view tag = in.substr(i + 1, close - i - 1);
        bool handled = true;
        // Starts from the style in force, so nested tags add up: a size inside bold is both.
        Style s = stack.back();
        if (tag == "b") {
            s.bold = true;
            ++boldDepth;
            push(s);
        } else if (tag == "i") {
            // The style is pushed unchanged, to give the closing tag a layer of its own to pop.
            ++italicDepth;
            push(s);
        } else if (tag == "/b" && boldDepth > 0) {
            --boldDepth;
            flush();
            stack.pop_back();
            current.bold = stack.back().bold;
            // Pop whatever the bold's push covered by restoring the style below it.
            current.hasColor = stack.back().hasColor;
            current.color = stack.back().color;
            current.size = stack.back().size;
        } else if (tag == "/i" && italicDepth > 0) {
            --italicDepth;
            // flush starts the new span in the style being closed, so its fields are set again
            // from the layer below after the pop.
            flush();
            stack.pop_back();
            current.bold = stack.back().bold;
            current.hasColor = stack.back().hasColor;
            current.color = stack.back().color;
            current.size = stack.back().size;
        } else if (tag.starts_with("color=") && ParseColor(tag.substr(6), s.color)) {
            s.hasColor = true;
            push(s);
            // Records the depth with this colour on top. A closing tag counts only at that same
            // depth: in "<color=red><b>x</color>" the mark is 2 but the stack is 3 deep, so the
            // closing tag stays in the text. Sizes work the same way.
            colorMarks.push_back(static_cast<int>(stack.size()));
        } else if (tag == "/color" && !colorMarks.empty() && colorMarks.back() == static_cast<int>(stack.size())) {
            colorMarks.pop_back();
            flush();
            stack.pop_back();
            current.bold = stack.back().bold;
            current.hasColor = stack.back().hasColor;
            current.color = stack.back().color;
            current.size = stack.back().size;
        } else if (tag.starts_with("size=")) {
            std::string_view v = Trim(tag.substr(5));
            float size = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The number must fill the whole value, so "20px" is refused, as are zero, negative
            // numbers, NaN and anything above 1000.
            if (ec == std::errc() && p == v.data() + v.size() && std::isfinite(size) && size > 0 && size <= 1000) {
                s.size = size;
                push(s);
                sizeMarks.push_back(static_cast<int>(stack.size()));
            } else {
                handled = false;
            }
        } else if (tag == "/size" && !sizeMarks.empty() && sizeMarks.back() == static_cast<int>(stack.size())) {
            sizeMarks.pop_back();
            flush();
            stack.pop_back();
            current.bold = stack.back().bold;
            current.hasColor = stack.back().hasColor;
            current.color = stack.back().color;
            current.size = stack.back().size;
        } else if (tag.starts_with("quad ") || tag.starts_with("sprite=") || tag.starts_with("sprite ")) {
            std::string_view name;
            if (tag.starts_with("sprite=")) {
                name = Trim(tag.substr(7));
            } else if (auto at = tag.find("name="); at != std::string_view::npos) {
                name = tag.substr(at + 5);
                // Further attributes after the name are ignored: "quad name=coin size=20" gives
                // "coin".
                if (auto end = name.find(' '); end != std::string_view::npos) name = name.substr(0, end);
                name = Trim(name);
            }
            if (name.empty()) {
                handled = false;
            } else {
                // Closes the text before the picture, so that the placeholder gets a span to
                // itself in the surrounding style. "a<sprite=coin>b" gives spans 0..1, 1..4 and
                // 4..5, since the mark takes three bytes.
                flush();
                Span pic = current;
                // Each use adds its own entry, also when a name occurs twice.
                pic.picture = static_cast<int>(out.pictures.size());
                out.pictures.emplace_back(name);
                out.text.append(kPictureMark);
                pic.end = static_cast<uint32_t>(out.text.size());
                out.spans.push_back(pic);
                // Steps over the mark; otherwise the next text span would cover it again.
                current.start = current.end = pic.end;
            }
        } else {
            handled = false;
        }
        if (!handled) {
            // Copied with its brackets, exactly as it stood in the input.
            out.text.append(in.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    flush();
    // Nothing but tags, or no input at all: one empty plain span keeps the list from being empty.
    if (out.spans.empty()) {
        Span all;
        all.end = static_cast<uint32_t>(out.text.size());
        out.spans.push_back(all);
    }
}

}  // namespace engine
