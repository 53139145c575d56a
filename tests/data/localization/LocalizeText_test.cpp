/*
 * Checks how localised texts turn a key into shown text, and how font, size and style change with
 * the language. The fixture writes an English and a Japanese set of texts, selects English, and
 * places components the way content does. From there a test changes the language through the
 * shared manager, or the key, parameters, process function or format provider on the text, and
 * reads the result back from the component. Some tests also count renders, subscriptions or logged
 * errors, since the shown text alone would not reveal a needless render or a leftover listener.
 */
#include "LocalizationContent.h"

#include "data/localization/LocalizeText.h"
#include "data/localization/LocalizeTextPic.h"
#include "data/localization/LocalizationTypes.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/json/JsonParser.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/PlyfoldCustomStringFormatter.h"
#include "support/EngineFixture.h"

#include <stdexcept>

using namespace localization_testing;
using engine::FontStyle;
using engine::LogLevel;
using plyfold::LocalizedTextExtensions;
using plyfold::LocalizeText;
using plyfold::LocalizeTextPic;

namespace {

// Counts the format items it sees, to tell a re-render with parameters from none.
class CountingFormatter : public engine::ICustomFormatter {
public:
    // Returning nullopt leaves the item to the default formatting, so the counter can watch a
    // render without altering its text.
    std::optional<std::string> Format(std::string_view, const engine::FormatArg&) const override {
        ++items;
        return std::nullopt;
    }
    // Mutable because the interface declares Format const, yet counting has to change the object.
    mutable int items = 0;
};

class LocalizeTextTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // For "ja" the 0.9 scales the designed font size and the true turns bold texts normal;
        // "en" keeps the defaults, so switching between the two shows both effects.
        content.Settings({Language("en"), Language("ja", 0.9f, true)});
        // "ja" below has only two of these keys, so tests that need the others stay in English. In
        // msg_lines the C++ literal holds a backslash followed by the letter n, not a line break;
        // turning it into one is left to the text component.
        content.Asset("en", "Common",
                      {{"btn_ok", "OK"},
                       {"msg_coins", "{0} coins"},
                       {"msg_two", "{0} and {1}"},
                       {"msg_lines", "one\\ntwo"},
                       {"empty_text", ""},
                       {"msg_percent", "{0:1MINUS:TRUNP1} off"}});
        content.Asset("ja", "Common", {{"btn_ok", "ja-OK"}, {"msg_coins", "ja {0}"}});
        LocalizationManager::Instance().SetLanguage("en");
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::PlainSingleton<LocalizationManager>::ResetInstanceForTests();
    }

    // A text as the content places it: designed, given its key, then switched on.
    template <class T>
    T* Placed(const std::string& key, int fontSize = 30, FontStyle style = FontStyle::Normal) {
        // The object stays inactive until size, style and key are all set, so the component is
        // first enabled with its designed values in place. Adding it to an active object would
        // enable it before it had a key. The key is pasted into the JSON as it is, so it must not
        // contain quotes or backslashes.
        auto* go = engine::GameObject::Create("text");
        go->SetActive(false);
        auto* text = go->AddComponent<T>();
        text->set_fontSize(fontSize);
        text->set_fontStyle(style);
        engine::json::Populate("{\"key\":\"" + key + "\"}", *text);
        go->SetActive(true);
        return text;
    }
    LocalizationManager& Manager() { return LocalizationManager::Instance(); }

    FreshManager fresh;
    ContentFolder content;
    DeviceLocale locale{std::nullopt};
};

TEST_F(LocalizeTextTest, ShowsTheKeysTextAndFollowsLanguageSwitchesWhileEnabled) {
    auto* text = Placed<LocalizeText>("btn_ok");
    auto* pic = Placed<LocalizeTextPic>("btn_ok");
    auto* hidden = Placed<LocalizeText>("btn_ok");
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(pic->text(), "OK");
    EXPECT_EQ(text->font(), "en-Regular");

    // A disabled text keeps its old language through the switch and has to render again on being
    // enabled, as no further switch comes to update it.
    hidden->set_enabled(false);
    Manager().SetLanguage("ja");
    EXPECT_EQ(text->text(), "ja-OK");
    EXPECT_EQ(pic->text(), "ja-OK");
    EXPECT_EQ(text->font(), "ja-Regular");
    EXPECT_EQ(hidden->text(), "OK");
    hidden->set_enabled(true);
    EXPECT_EQ(hidden->text(), "ja-OK");

    // Subscribed exactly while enabled.
    EXPECT_EQ(Manager().onLocalize.Count(), 3u);
    // Destroying one object and deactivating another must both unsubscribe. Of the three
    // listeners, only the re-enabled text remains.
    engine::DestroyImmediate(text->gameObject());
    pic->gameObject()->SetActive(false);
    EXPECT_EQ(Manager().onLocalize.Count(), 1u);
}

TEST_F(LocalizeTextTest, AssigningTheTextSetsTheKey) {
    auto* text = Placed<LocalizeText>("btn_ok");
    int renders = 0;
    // The function returns its input unchanged, so it serves purely as a render counter. The count
    // is still 3 at the end of the test, which shows that neither the empty key nor the key with
    // an empty text runs it.
    text->set_processTextFunc([&](const std::string& s) {
        ++renders;
        return s;
    });
    text->set_text("msg_missing");
    EXPECT_EQ(text->text(), "msg_missing");
    text->set_text("btn_ok");
    text->set_text("btn_ok");
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(text->key(), "btn_ok");

    // An empty key empties the text and the text still follows the language.
    text->set_text("");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(Manager().onLocalize.Count(), 1u);
    // A key whose text is empty shows the key itself, untouched by the process function.
    text->set_text("empty_text");
    EXPECT_EQ(text->text(), "empty_text");
    EXPECT_EQ(renders, 3);
}

TEST_F(LocalizeTextTest, ParametersFormatTheTextAndABadFitShowsItUnformatted) {
    auto* text = Placed<LocalizeText>("msg_two");
    engine::LogCapture log;
    LocalizedTextExtensions::SetParameters(text, {1, 2, 3});  // the third is not referenced
    EXPECT_EQ(text->text(), "1 and 2");
    // One argument cannot fill "{0} and {1}". The failure is logged with the key and the raw text,
    // and the player sees the raw text instead of an exception stopping the render. Surplus
    // arguments, as in the call before, are no error.
    LocalizedTextExtensions::SetParameters(text, {1});
    EXPECT_EQ(text->text(), "{0} and {1}");
    EXPECT_TRUE(log.Contains("Format Exception: Key: msg_two localized: {0} and {1}", LogLevel::Error));

    // "\n" in a text is a line break, with or without parameters.
    text->set_text("msg_lines");
    EXPECT_EQ(text->text(), "one\ntwo");

    // The process function serves texts without parameters only.
    auto* plain = Placed<LocalizeText>("btn_ok");
    LocalizedTextExtensions::SetProcessTextFunction(plain, [](const std::string& s) { return "[" + s + "]"; });
    EXPECT_EQ(plain->text(), "[OK]");
    plain->set_text("msg_coins");
    // With parameters present the bracket function is bypassed, giving "5 coins" and not "[5
    // coins]".
    plain->SetParameters({5});
    EXPECT_EQ(plain->text(), "5 coins");
}

TEST_F(LocalizeTextTest, TheSameArgumentListIsNotRenderedAgain) {
    auto* text = Placed<LocalizeText>("msg_coins");
    CountingFormatter counter;
    text->SetFormatProvider(&counter);
    // Sameness is judged by the list object, not by its values. Passing this pointer twice formats
    // once, while the later {7} builds a new list with equal content and formats again, taking the
    // count to 2.
    auto list = std::make_shared<const std::vector<engine::FormatArg>>(std::vector<engine::FormatArg>{7});
    text->SetParameters(list);
    text->SetParameters(list);
    EXPECT_EQ(counter.items, 1);
    text->SetParameters({7});
    EXPECT_EQ(counter.items, 2);
    EXPECT_EQ(text->text(), "7 coins");
}

TEST_F(LocalizeTextTest, TheFormatProviderReachesOnlyPlainLocalisedTexts) {
    auto* text = Placed<LocalizeText>("msg_percent");
    auto* pic = Placed<LocalizeTextPic>("msg_percent");
    auto* other = engine::GameObject::Create("plain")->AddComponent<engine::Text>();
    other->set_text("msg_percent");
    const auto& provider = plyfold::PlyfoldCustomStringFormatter::Default();

    // The provider handles the custom format in msg_percent: 0.25 becomes 1 - 0.25 = 0.75, shown
    // as "75%".
    LocalizedTextExtensions::SetParametersWithFormatProvider(text, &provider, {0.25});
    EXPECT_EQ(text->text(), "75% off");
    const std::string before = pic->text();
    LocalizedTextExtensions::SetParametersWithFormatProvider(pic, &provider, {0.25});
    EXPECT_EQ(pic->text(), before);  // unchanged: not even the parameters
    EXPECT_FALSE(pic->parameters());
    EXPECT_EQ(pic->formatProvider(), nullptr);
    // For a plain engine::Text and for a null pointer the helpers must do nothing, so callers can
    // pass whatever text they hold without checking its kind.
    LocalizedTextExtensions::SetParametersWithFormatProvider(other, &provider, {0.25});
    LocalizedTextExtensions::SetParameters(other, {1});
    LocalizedTextExtensions::SetProcessTextFunction(other, [](const std::string&) { return "x"; });
    LocalizedTextExtensions::SetParameters(nullptr, {1});
    EXPECT_EQ(other->text(), "msg_percent");

    // The plain form reaches both localised kinds.
    pic->set_text("msg_coins");
    LocalizedTextExtensions::SetParameters(pic, {3});
    EXPECT_EQ(pic->text(), "3 coins");
}

TEST_F(LocalizeTextTest, FontSizeFollowsTheLanguageFromTheDesignedSize) {
    auto* text = Placed<LocalizeText>("btn_ok", 30);
    auto* fitted = Placed<LocalizeText>("btn_ok", 30);
    // Best fit picks its own size, so the language's factor must leave this text at 30.
    fitted->set_resizeTextForBestFit(true);
    Manager().SetLanguage("ja");
    EXPECT_EQ(text->fontSize(), 27);
    EXPECT_EQ(fitted->fontSize(), 30);
    // Switching away and back applies the factor a second time. The size is computed from the
    // stored designed size, 30 * 0.9 = 27; scaling the current size instead would drift lower with
    // repeated switches.
    Manager().SetLanguage("en");
    Manager().SetLanguage("ja");
    EXPECT_EQ(text->fontSize(), 27);  // never compounded
    Manager().SetLanguage("en");
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->initFontSize(), 30);
}

TEST_F(LocalizeTextTest, BoldTurnsNormalInALanguageThatAsksAndStaysSo) {
    auto* text = Placed<LocalizeText>("btn_ok", 30, FontStyle::Bold);
    auto* pic = Placed<LocalizeTextPic>("btn_ok", 30, FontStyle::Bold);
    auto* boldItalic = Placed<LocalizeText>("btn_ok", 30, FontStyle::BoldAndItalic);
    EXPECT_EQ(text->font(), "en-Bold");
    Manager().SetLanguage("ja");
    EXPECT_EQ(text->fontStyle(), FontStyle::Normal);
    EXPECT_EQ(text->font(), "ja-Bold");  // the font is chosen before the style changes
    // The change is narrow: the LocalizeTextPic keeps its bold style, and so does a text that is
    // both bold and italic.
    EXPECT_EQ(pic->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(boldItalic->fontStyle(), FontStyle::BoldAndItalic);
    Manager().SetLanguage("en");
    // The original bold is not restored on leaving "ja", so English now picks the regular font
    // where it began with the bold one.
    EXPECT_EQ(text->fontStyle(), FontStyle::Normal);
    EXPECT_EQ(text->font(), "en-Regular");
}

TEST_F(LocalizeTextTest, CopyGivesParametersAndProcessFunctionButNotTheProvider) {
    auto* source = Placed<LocalizeTextPic>("msg_coins");
    source->SetParameters({4});
    source->set_processTextFunc([](const std::string& s) { return s + "!"; });
    CountingFormatter counter;
    source->SetFormatProvider(&counter);
    auto* target = Placed<LocalizeText>("msg_coins");
    source->Copy(*target);
    EXPECT_EQ(target->parameters(), source->parameters());
    EXPECT_TRUE(target->processTextFunc());
    EXPECT_EQ(target->formatProvider(), nullptr);
    // The copied function would add "!", but the copied parameters take precedence, so the text is
    // formatted only.
    EXPECT_EQ(target->text(), "4 coins");
}

TEST_F(LocalizeTextTest, ATextThatFailsToRenderDoesNotKeepTheOthersInTheOldLanguage) {
    auto* first = Placed<LocalizeText>("btn_ok");
    // Placed between the other two, so that a text still follows the failing one whether listeners
    // run in subscription order or in reverse.
    auto* broken = Placed<LocalizeText>("btn_ok");
    auto* last = Placed<LocalizeText>("btn_ok");
    broken->onTextChanged.Add([] { throw std::runtime_error("layout failed"); });
    engine::LogCapture log;
    Manager().SetLanguage("ja");
    EXPECT_EQ(first->text(), "ja-OK");
    EXPECT_EQ(last->text(), "ja-OK");
    // The size is checked as well as the string, to show that the last text went through its whole
    // update.
    EXPECT_EQ(last->fontSize(), 27);
    EXPECT_TRUE(log.Contains("layout failed", LogLevel::Error));
}

TEST_F(LocalizeTextTest, SceneFilesPlaceLocalisedTextsByTypeName) {
    // Registration has to come before the lookups by name below.
    plyfold::LocalizationTypes::RegisterComponentTypes();
    for (const char* type : {"plyfold.LocalizeText", "plyfold.LocalizeTextPic"}) {
        const engine::ComponentTypes::Entry* entry = engine::ComponentTypes::Find(type);
        ASSERT_NE(entry, nullptr) << type;
        auto* go = engine::GameObject::Create("from a scene file");
        // As in Placed, the fields are read while the object is inactive, so that activation finds
        // the key and the designed size already set.
        go->SetActive(false);
        auto* text = dynamic_cast<engine::Text*>(entry->create(*go));
        ASSERT_NE(text, nullptr) << type;
        entry->read(*text, engine::json::JsonParser::Parse(R"({"key":"btn_ok","fontSize":30})"));
        go->SetActive(true);
        EXPECT_EQ(text->text(), "OK") << type;
        Manager().SetLanguage("ja");
        EXPECT_EQ(text->text(), "ja-OK") << type;
        EXPECT_EQ(text->fontSize(), 27) << type;
        // Back to English, so the next type starts from "OK" and an unscaled size.
        Manager().SetLanguage("en");
    }
}

}  // namespace
