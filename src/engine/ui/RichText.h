#pragma once

#include "engine/ui/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Markup of UI texts: <b>bold</b>, <i>..</i> (accepted, drawn upright), <color=#RRGGBB[AA]> or a
// colour name (red, green, blue, white, black, yellow, orange, grey)..</color>, <size=N>..</size>
// (pixels), and inline pictures <quad name=coin/> or <sprite=coin>. Tags that are malformed, or
// close what is not open, stay in the text as written.
class RichText {
public:
    // The style of a stretch of the plain text.
    struct Span {
        uint32_t start = 0;  // byte range of `text`
        uint32_t end = 0;
        bool bold = false;
        bool hasColor = false;
        Color color;
        float size = -1;     // pixels; negative: the text's own size
        int picture = -1;    // index into `pictures`: the span is one placeholder character
    };
    struct Parsed {
        std::string text;
        std::vector<Span> spans;
        std::vector<std::string> pictures;
    };

    // The placeholder a picture takes in the plain text (U+FFFC).
    static constexpr std::string_view kPictureMark = "\xEF\xBF\xBC";

    // With markup off, the whole input is one plain span.
    static void Parse(std::string_view input, bool markup, Parsed& out);
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
