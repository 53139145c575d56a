/*
 * Checks that texts and images announce only real changes, and that UI components can be created
 * by type name and filled from JSON. The change tests subscribe a counting handler first and then
 * call setters, some of them twice with the same value. The loading tests register the UI types,
 * look up an entry, let it create the component on a new object and hand the parsed fields to the
 * same entry's read.
 */
#include "support/EngineFixture.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/json/JsonParser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

using namespace engine;

namespace {

class UiComponentsTest : public testing_support::EngineTest {};

TEST_F(UiComponentsTest, TextTellsOnlyRealChangesOfItsText) {
    auto* text = GameObject::Create("label")->AddComponent<Text>();
    int told = 0;
    std::string seen;
    // The handler reads the text back from the component, which shows that the new value is stored
    // before the event is raised.
    text->onTextChanged.Add([&] {
        ++told;
        seen = text->text();
    });
    text->set_text("Coins");
    text->set_text("Coins");
    // Size and font are not the text, so neither setter may raise this event; after four calls the
    // count is still 1.
    text->set_fontSize(30);
    text->set_font("Fonts/Other");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(seen, "Coins");
    // Clearing the text is a change like any other: from "Coins" to the empty string counts as the
    // second.
    text->set_text("");
    EXPECT_EQ(told, 2);
}

TEST_F(UiComponentsTest, ImageTellsChangesOfSpriteAndColour) {
    auto* image = GameObject::Create("icon")->AddComponent<Image>();
    int told = 0;
    image->onChanged.Add([&] { ++told; });
    image->set_sprite("ui_icons/coin");
    image->set_sprite("ui_icons/coin");
    image->set_color(Color{1, 0, 0, 1});
    image->set_color(Color{1, 0, 0, 1});
    // Of the four calls two repeat the current value, so one change of sprite and one of colour
    // remain.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(image->sprite(), "ui_icons/coin");
}

TEST_F(UiComponentsTest, SceneFilesHoldThemByTypeName) {
    UiTypes::Register();
    ASSERT_NE(ComponentTypes::Find("engine.Text"), nullptr);
    ASSERT_NE(ComponentTypes::Find("engine.Image"), nullptr);
    const ComponentTypes::Entry* entry = ComponentTypes::Find("engine.PictureText");
    ASSERT_NE(entry, nullptr);
    auto* go = GameObject::Create("label");
    // The entry returns a more general type, so the cast also proves that the name leads to a
    // PictureText.
    auto* text = dynamic_cast<PictureText*>(entry->create(*go));
    ASSERT_NE(text, nullptr);
    entry->read(*text, json::JsonParser::Parse(R"({"text":"Hi <quad name=coin/>","fontStyle":"Bold","fontSize":30,
                      "color":{"r":0,"g":0.5,"b":1,"a":1},"alignment":"MiddleCenter","resizeTextForBestFit":true,
                      "pictures":{"coin":"ui_icons/coin"}})"));
    EXPECT_EQ(text->text(), "Hi <quad name=coin/>");
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->color(), (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(text->resizeTextForBestFit());
    // The JSON does not mention rich text, so this checks the default that survives reading.
    EXPECT_TRUE(text->supportRichText());
    // The lookup gives a pointer that is null for an unknown name, so it is asserted before it is
    // dereferenced.
    ASSERT_NE(text->pictures.find("coin"), nullptr);
    EXPECT_EQ(*text->pictures.find("coin"), "ui_icons/coin");
}

TEST_F(UiComponentsTest, AGraphicReadFromItsFieldsTakesTapsUnlessItSaysNot) {
    UiTypes::Register();
    // A label over a button that says it takes no taps must let them through to the button.
    struct Case {
        const char* type;
        const char* fields;
        bool takesTaps;
    };
    // Leaving the field out must keep the default of taking taps; only an explicit false turns it
    // off.
    const Case cases[] = {
        {"engine.Text", R"({"text":"Tap to go on","raycastTarget":false})", false},
        {"engine.Text", R"({"text":"Tap to go on"})", true},
        {"engine.PictureText", R"({"text":"Hi","raycastTarget":false})", false},
        {"engine.Image", R"({"raycastTarget":false})", false},
        {"engine.Image", R"({})", true},
    };
    for (const Case& c : cases) {
        // All cases share the same assertions, so the trace names the type and fields of the one
        // that failed.
        SCOPED_TRACE(std::string(c.type) + " " + c.fields);
        const ComponentTypes::Entry* entry = ComponentTypes::Find(c.type);
        ASSERT_NE(entry, nullptr);
        auto* graphic = dynamic_cast<Graphic*>(entry->create(*GameObject::Create("graphic")));
        ASSERT_NE(graphic, nullptr);
        entry->read(*graphic, json::JsonParser::Parse(c.fields));
        EXPECT_EQ(graphic->raycastTarget(), c.takesTaps);
    }
}

}  // namespace
