#include "ui/TextTypingEffect.h"

#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace plyfold {
namespace {

constexpr std::string_view kTransparent = "<color=#00000000>";

// The markup as the text element reads it: visible characters (whole UTF-8 sequences, pictures)
// and the tags that open and close styles. What the element leaves as written (an unknown tag, a
// close of what is not open) is visible text here too.
struct Token {
    enum class Kind { Visible, Open, Close };
    Kind kind;
    std::string_view raw;
    char style = 0;  // 'b', 'i', 'c' (colour), 's' (size)
};

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string_view Trim(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

bool ValidSize(std::string_view v) {
    v = Trim(v);
    float size = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    return ec == std::errc() && p == v.data() + v.size() && std::isfinite(size) && size > 0 && size <= 1000;
}

bool PictureTag(std::string_view tag) {
    std::string_view name;
    if (tag.starts_with("sprite=")) {
        name = Trim(tag.substr(7));
    } else if (tag.starts_with("quad ") || tag.starts_with("sprite ")) {
        auto at = tag.find("name=");
        if (at == std::string_view::npos) return false;
        name = tag.substr(at + 5);
        if (auto end = name.find(' '); end != std::string_view::npos) name = name.substr(0, end);
        name = Trim(name);
    } else {
        return false;
    }
    return !name.empty();
}

// Mirrors the text element's parser (engine/ui/RichText) so that both agree on what is a tag.
std::vector<Token> Tokenize(std::string_view in) {
    std::vector<Token> tokens;
    std::vector<char> stack;  // open styles, innermost last
    int bold = 0, italic = 0;
    std::vector<std::size_t> colors, sizes;  // stack depths where they were opened
    auto visibleRun = [&tokens](std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
            tokens.push_back({Token::Kind::Visible, text.substr(i, n)});
            i += n;
        }
    };
    auto open = [&](std::string_view raw, char style) {
        stack.push_back(style);
        tokens.push_back({Token::Kind::Open, raw, style});
    };
    auto close = [&](std::string_view raw) {
        tokens.push_back({Token::Kind::Close, raw, stack.back()});
        stack.pop_back();
    };
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] != '<') {
            std::size_t next = in.find('<', i);
            if (next == std::string_view::npos) next = in.size();
            visibleRun(in.substr(i, next - i));
            i = next;
            continue;
        }
        std::size_t end = in.find('>', i);
        if (end == std::string_view::npos) {
            // The element shows the rest as written; a cut inside it would close it with the
            // next tag this effect inserts.
            tokens.push_back({Token::Kind::Visible, in.substr(i)});
            break;
        }
        std::string_view raw = in.substr(i, end - i + 1);
        std::string_view tag = raw.substr(1, raw.size() - 2);
        engine::Color ignored;
        if (tag == "b") {
            ++bold;
            open(raw, 'b');
        } else if (tag == "i") {
            ++italic;
            open(raw, 'i');
        } else if (tag == "/b" && bold > 0) {
            --bold;
            close(raw);
        } else if (tag == "/i" && italic > 0) {
            --italic;
            close(raw);
        } else if (tag.starts_with("color=") && engine::RichText::ParseColor(tag.substr(6), ignored)) {
            open(raw, 'c');
            colors.push_back(stack.size());
        } else if (tag == "/color" && !colors.empty() && colors.back() == stack.size()) {
            colors.pop_back();
            close(raw);
        } else if (tag.starts_with("size=") && ValidSize(tag.substr(5))) {
            open(raw, 's');
            sizes.push_back(stack.size());
        } else if (tag == "/size" && !sizes.empty() && sizes.back() == stack.size()) {
            sizes.pop_back();
            close(raw);
        } else if (PictureTag(tag)) {
            tokens.push_back({Token::Kind::Visible, raw});
        } else {
            // A picture, or a tag the element shows as written: one piece each, for the same
            // reason.
            tokens.push_back({Token::Kind::Visible, raw});
        }
        i = end + 1;
    }
    return tokens;
}

std::string_view Closer(char style) {
    switch (style) {
        case 'b': return "</b>";
        case 'i': return "</i>";
        case 'c': return "</color>";
        default: return "</size>";
    }
}

}  // namespace

std::size_t TextTypingEffect::VisibleLength(std::string_view markup) {
    std::size_t count = 0;
    for (const Token& t : Tokenize(markup))
        if (t.kind == Token::Kind::Visible) ++count;
    return count;
}

std::string TextTypingEffect::Reveal(std::string_view markup, std::size_t visible) {
    const std::vector<Token> tokens = Tokenize(markup);
    std::string out;
    out.reserve(markup.size() + 64);
    std::vector<const Token*> open;
    std::size_t shown = 0;
    std::size_t i = 0;
    // The visible part as written, up to the character that is not shown yet.
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::Visible && shown == visible) break;
        if (t.kind == Token::Kind::Visible) ++shown;
        if (t.kind == Token::Kind::Open) open.push_back(&t);
        if (t.kind == Token::Kind::Close && !open.empty()) open.pop_back();
        out.append(t.raw);
    }
    if (i == tokens.size()) return std::string(markup);
    // The styles open at the cut are closed, and opened again inside one transparent colour, with
    // their own colours made transparent too, so the hidden part keeps its layout and closes
    // them where the text does.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out.append(Closer((*it)->style));
    out.append(kTransparent);
    for (const Token* t : open) out.append(t->style == 'c' ? kTransparent : t->raw);
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        out.append(t.kind == Token::Kind::Open && t.style == 'c' ? kTransparent : t.raw);
    }
    out.append("</color>");
    return out;
}

void TextTypingEffect::Start(engine::Text* text, std::string fullText, std::function<void()> onFinished) {
    Stop();
    text_ = text;
    fullText_ = std::move(fullText);
    length_ = VisibleLength(fullText_);
    position_ = 0;
    onFinished_ = std::move(onFinished);
    typing_ = true;
    if (engine::Text* target = text_.get()) target->set_text(Reveal(fullText_, 0));
    elapsed_ = 0;
    ticks_ = 0;
    // Counted from the real time since the start rather than frame by frame: a frame that lasts a
    // hair under 50 ms (clock rounding) must not hold a character back, and a long frame catches
    // up on every character it owes.
    timer_ = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
        elapsed_ += engine::Time::unscaledDeltaTime();
        const auto due = static_cast<std::int64_t>(std::floor(elapsed_ / kTickSeconds + 1e-6));
        while (typing_ && ticks_ < due) {
            ++ticks_;
            Tick();
        }
    });
}

void TextTypingEffect::Tick() {
    if (!typing_) return;
    ++position_;
    if (position_ > length_) {
        Finish();
        return;
    }
    if (engine::Text* target = text_.get()) target->set_text(Reveal(fullText_, position_));
}

void TextTypingEffect::Finish() {
    if (!typing_) return;
    Stop();
    if (engine::Text* target = text_.get()) target->set_text(fullText_);
    if (auto done = std::move(onFinished_)) done();
}

void TextTypingEffect::Stop() {
    typing_ = false;
    timer_.Dispose();
}

}  // namespace plyfold
