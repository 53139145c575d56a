#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/TextTypingEffect.h"

#include <string>

using plyfold::TextTypingEffect;

namespace {

class TextTypingEffectTest : public testing_support::EngineTest {};

// The transparent part starts between characters, never inside a tag, and the text's own
// colours are made transparent where they lie in it.
TEST_F(TextTypingEffectTest, RevealNeverCutsATag) {
    struct Case {
        const char* markup;
        size_t visible;
        const char* shown;
    } cases[] = {
        {"Hello", 2, "He<color=#00000000>llo</color>"},
        {"Hello", 5, "Hello"},
        {"a<b>bc</b>d", 2, "a<b>b</b><color=#00000000><b>c</b>d</color>"},
        {"<color=red>ab</color>cd", 1, "<color=red>a</color><color=#00000000><color=#00000000>b</color>cd</color>"},
        {"x<quad name=coin/>y", 1, "x<color=#00000000><quad name=coin/>y</color>"},
        {"x<quad name=coin/>y", 2, "x<quad name=coin/><color=#00000000>y</color>"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9<color=#00000000>llo</color>"},  // a two-byte character stays whole
        // What the text shows as written appears in one piece.
        {"a<wave>b", 1, "a<color=#00000000><wave>b</color>"},
        {"a<wave>b", 2, "a<wave><color=#00000000>b</color>"},
        {"1 <2", 2, "1 <color=#00000000><2</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextTypingEffect::Reveal(c.markup, c.visible), c.shown) << c.markup << " " << c.visible;
    EXPECT_EQ(TextTypingEffect::VisibleLength("<size=20>Hi <color=#ff0000>you</color></size><sprite=star>"), 7u);
}

// Whatever the cut, the text element reads the same characters (the layout does not move) with
// exactly the first ones visible.
TEST_F(TextTypingEffectTest, EveryStageLaysOutTheWholeTextWithOnlyTheTypedPartVisible) {
    for (const char* markup : {"Tap <b>here</b> to <color=#3366ffff>build</color> <size=30>a <b>home</b></size>!",
                               "<color=red>red <color=blue>blue</color> red</color> plain"}) {
        engine::RichText::Parsed whole;
        engine::RichText::Parse(markup, true, whole);
        const size_t length = TextTypingEffect::VisibleLength(markup);
        EXPECT_EQ(length, whole.text.size()) << markup;
        for (size_t visible = 0; visible <= length; ++visible) {
            engine::RichText::Parsed stage;
            engine::RichText::Parse(TextTypingEffect::Reveal(markup, visible), true, stage);
            ASSERT_EQ(stage.text, whole.text) << markup << " at " << visible;
            for (const auto& span : stage.spans) {
                const bool hidden = span.hasColor && span.color.a == 0;
                EXPECT_EQ(hidden, span.start >= visible) << markup << " at " << visible << " span " << span.start;
                if (!hidden) {
                    EXPECT_LE(span.end, visible) << markup << " at " << visible;
                }
            }
        }
    }
}

// One character every 50 ms of real time: a text of n characters is complete after n + 1 ticks,
// and a tap (Finish) shows it all at once.
TEST_F(TextTypingEffectTest, TypesOneCharacterPerTickAndFinishesOnce) {
    auto* text = engine::GameObject::Create("text")->AddComponent<engine::Text>();
    TextTypingEffect typing;
    int finished = 0;
    typing.Start(text, "abc", [&] { ++finished; });
    EXPECT_EQ(text->text(), TextTypingEffect::Reveal("abc", 0));
    Frames(3, TextTypingEffect::kTickSeconds);
    EXPECT_EQ(text->text(), "abc");
    EXPECT_TRUE(typing.typing());
    Frame(TextTypingEffect::kTickSeconds);
    EXPECT_FALSE(typing.typing());
    EXPECT_EQ(finished, 1);

    typing.Start(text, "longer text", [&] { ++finished; });
    Frame(TextTypingEffect::kTickSeconds);
    EXPECT_EQ(text->text(), TextTypingEffect::Reveal("longer text", 1));
    Frame(2 * TextTypingEffect::kTickSeconds);  // a long frame catches up on what it owes
    EXPECT_EQ(text->text(), TextTypingEffect::Reveal("longer text", 3));
    typing.Finish();
    EXPECT_EQ(text->text(), "longer text");
    EXPECT_EQ(finished, 2);
    Frames(20, TextTypingEffect::kTickSeconds);
    EXPECT_EQ(finished, 2);
}

}  // namespace
