/*
 * Feeds pointer taps, typed text and key events into the engine's input, runs frames, and reads
 * back the field's text, caret and callbacks. The fixture logs what the field reports through its
 * two events and what is asked of the platform, so tests can compare whole histories as well as
 * end states. Typed text reaches the field when a frame runs; a test that needs several events in
 * one frame therefore queues them itself and calls Frame once. A tap must come before typing,
 * because text sent to an unfocused field is dropped.
 */
#include "UiFixture.h"
#include "support/PointerScript.h"

#include "engine/input/InputManager.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::PointerScript;
using ui_testing::UiTest;

namespace {

// A field of 400 x 60 at (500, 500) with its text and placeholder, under an event system; the
// platform's text-entry requests are recorded.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("events")->AddComponent<UiEventSystem>();
        auto* rt = MakeRect("field", {500, 500}, {400, 60});
        rt->gameObject()->AddComponent<Image>();
        field = rt->gameObject()->AddComponent<InputField>();
        shown = MakeRect("text", {200, 30}, {380, 50}, rt->gameObject())->gameObject()->AddComponent<Text>();
        shown->set_fontSize(30);
        hint = MakeRect("hint", {200, 30}, {380, 50}, rt->gameObject())->gameObject()->AddComponent<Text>();
        hint->set_text("Type here");
        field->set_textComponent(shown);
        field->set_placeholder(hint);
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
        // The listener is set on the InputManager class and captures this fixture, so it has to be
        // taken off again in TearDown.
        InputManager::SetTextInputListener([this](bool on) { requests.push_back(on); });
        Frame();
    }
    void TearDown() override {
        // The listener goes first, so the request below cannot call into a fixture that is being
        // torn down. That request clears the text-entry state for the next test.
        InputManager::SetTextInputListener(nullptr);
        InputManager::RequestTextInput(false);
        UiTest::TearDown();
    }
    void Tap(glm::vec2 at) { PointerScript(engine()).Press(0.0, 1, at).Release(0.05, 1, at).Run(1); }
    void Type(const std::string& text) {
        engine().input().TextInput(text);
        Frame();
    }
    // Down and up fall in separate frames, so calling this repeatedly gives a fresh key press each
    // time.
    void Press(Key key) {
        engine().input().KeyDown(key);
        Frame();
        engine().input().KeyUp(key);
        Frame();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;
    std::vector<bool> requests;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypedTextGoesInAtTheCaret) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "nothing is typed into a field without the focus";
    EXPECT_TRUE(hint->gameObject()->activeSelf());

    Tap({500, 500});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(requests, std::vector<bool>{true}) << "the platform is asked for text entry";

    Type("h\xC3\xA9llo");  // "héllo": the caret counts characters, not bytes
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_EQ(shown->text(), field->text());
    EXPECT_FALSE(hint->gameObject()->activeSelf());

    // Three steps back from 5 put the caret at 2, between the é and the first l. The X lands there
    // and moves the caret to 3; one more Left puts it back at 2, so Backspace takes the é and
    // Delete the X.
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Left);
    Type("X");
    EXPECT_EQ(field->text(), "h\xC3\xA9Xllo");
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "hXllo") << "Backspace takes the whole character before the caret";
    Press(Key::Delete);
    EXPECT_EQ(field->text(), "hllo");
    // One entry for each frame that altered the text: caret moves add none, and neither did the
    // text typed before the tap.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9llo", "h\xC3\xA9Xllo", "hXllo", "hllo"}));
}

TEST_F(InputFieldTest, TypedTextAndBackspacesOfOneFrameApplyInOrder) {
    Tap({500, 500});
    // Order matters here: "ab", less one character, plus "cd" is "acd". Joining the typed text
    // before handling the key would give "abc".
    engine().input().TextInput("ab");
    engine().input().KeyDown(Key::Backspace);
    engine().input().TextInput("cd");
    Frame();
    EXPECT_EQ(field->text(), "acd");
    EXPECT_EQ(changes.size(), 1u) << "one change per frame";
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEditWithTheText) {
    Tap({500, 500});
    engine().input().TextInput("sun");
    engine().input().KeyDown(Key::Return);
    engine().input().TextInput("ignored");
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "sun") << "text after the Return is dropped";
    EXPECT_EQ(changes, std::vector<std::string>{"sun"});
    EXPECT_EQ(ends, std::vector<std::string>{"sun"});
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    // Releases the Return before the next edit begins, so the key is not still held during it.
    engine().input().KeyUp(Key::Return);
    Frame();

    // Focusing again keeps the text, and the caret is at its end: "!" makes "sun!".
    Tap({500, 500});
    Type("!");
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"sun", "sun!"}));

    // Nothing is typed in this third edit, yet its end is still reported. No frame runs after
    // SetActive, so the edit must end within that call.
    Tap({500, 500});
    field->gameObject()->SetActive(false);
    EXPECT_EQ(ends.size(), 3u) << "switching the field off ends its edit too";
    EXPECT_FALSE(InputManager::textInputRequested());
}

TEST_F(InputFieldTest, TheCaretStandsAfterTheTypedTextAndBlinksOnlyWhileFocused) {
    field->caretBlinkRate = 0.5f;
    Tap({500, 500});
    ASSERT_NE(field->caret(), nullptr);
    EXPECT_TRUE(field->caret()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(field->CaretOffset(), 0.0f);

    Type("wide");
    const float atEnd = field->CaretOffset();
    EXPECT_GT(atEnd, 20.0f);
    Press(Key::Left);
    // One step back from the end of "wide" stands between the d and the e, so the offset lies
    // strictly between 0 and the full width.
    EXPECT_GT(field->CaretOffset(), 0.0f);
    EXPECT_LT(field->CaretOffset(), atEnd);
    auto* caretRect = field->caret()->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(caretRect->anchoredPosition().x, field->CaretOffset());

    // At 60 frames a second, 33 frames are 0.55 s, in the hidden half of the blink; 30 more make
    // 1.05 s, in the next visible half.
    Frames(33);  // past the half second of the blink
    EXPECT_FALSE(field->caret()->gameObject()->activeSelf());
    Frames(30);
    EXPECT_TRUE(field->caret()->gameObject()->activeSelf());

    field->DeactivateInputField();
    Frames(3);
    EXPECT_FALSE(field->caret()->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, TheTextKeepsToItsLimitAndHoldsNoControlCharactersOrMarkup) {
    struct Case { int limit; std::string given, kept; };
    // A limit of 0 means no limit. The third string is built with its length, 5, and loses three
    // control characters, the tab among them.
    const std::vector<Case> cases{
        {3, "abcd", "abc"},
        {2, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},  // two whole characters, four bytes
        {0, std::string("a\x01\tb\x7F", 5), "ab"},
        {0, "a\xFF\xC3z", "az"},                             // broken sequences are dropped
        {0, "<b>x</b>", "<b>x</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        field->set_characterLimit(c.limit);
        // Emptied first, so text left by the previous case cannot pass for this one's result.
        field->set_text("");
        field->set_text(c.given);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(shown->text(), c.kept);
        EXPECT_FALSE(shown->supportRichText()) << "typed tags show as typed";
    }
    field->set_characterLimit(3);
    field->set_text("ab");
    Tap({500, 500});
    // The limit holds for typing as well as for set_text: with "ab" present only one of the four
    // characters fits.
    Type("cdef");
    EXPECT_EQ(field->text(), "abc");
}

}  // namespace
