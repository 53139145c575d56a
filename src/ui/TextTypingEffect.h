#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace plyfold {

// Types a text into a text element: one more character every 50 ms of real time, the rest of
// the text already laid out but transparent, so that lines do not jump while it types. Markup
// (bold, colour, size, pictures) is kept whole: the transparent part is never started inside a
// tag, colours of the text's own markup stay transparent until their characters are reached, and
// a picture counts as one character, as does a tag the element shows as written ("<wave>", a "<"
// without its ">"). A text of n characters is complete after n + 1 ticks.
class TextTypingEffect {
public:
    static constexpr double kTickSeconds = 0.05;

    TextTypingEffect() = default;
    TextTypingEffect(const TextTypingEffect&) = delete;
    TextTypingEffect& operator=(const TextTypingEffect&) = delete;
    ~TextTypingEffect() { Stop(); }

    // The characters a player sees in the text: markup tags count as none, a picture as one.
    static std::size_t VisibleLength(std::string_view markup);
    // The text with its first `visible` characters showing and the others transparent; the text
    // itself once they all show.
    static std::string Reveal(std::string_view markup, std::size_t visible);

    // Starts typing `fullText` into `text` (an earlier typing stops first); `onFinished` runs once
    // the whole text shows, by itself or through Finish.
    void Start(engine::Text* text, std::string fullText, std::function<void()> onFinished = {});
    // Shows the whole text at once and ends the typing (the player tapped while it typed).
    void Finish();
    // Ends the typing where it is, without finishing the text.
    void Stop();

    bool typing() const { return typing_; }
    std::size_t position() const { return position_; }

private:
    void Tick();

    engine::Ref<engine::Text> text_;
    std::string fullText_;
    std::size_t length_ = 0;
    std::size_t position_ = 0;
    std::function<void()> onFinished_;
    engine::rx::Disposable timer_;
    double elapsed_ = 0;         // real seconds since the start
    std::int64_t ticks_ = 0;     // ticks done so far
    bool typing_ = false;
};

}  // namespace plyfold
