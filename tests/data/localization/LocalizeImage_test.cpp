/*
 * Checks that the picture shown by an image follows the current language. The fixture sets up the
 * languages and selects English, then a test instantiates the title from JSON and reads the sprite
 * name back from its image component. Switches go through the shared LocalizationManager, and the
 * placed object is expected to react without further calls. Because that manager is a singleton,
 * it is reset after each test.
 */
#include "LocalizationContent.h"

#include "app/GameTypeRegistry.h"
#include "data/localization/LocalizeImage.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/SpriteSwitch.h"

#include <span>
#include <string>

using namespace localization_testing;
using plyfold::LocalizeImage;
using plyfold::SpriteSwitch;

namespace {

// Three languages and a title picture drawn once for each of the first two, placed as content
// places it: an image with its pictures in a sprite switch and the localised picture beside it.
class LocalizeImageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        content.Settings({Language("en"), Language("ja"), Language("fr")});
        LocalizationManager::Instance().SetLanguage("en");
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::PlainSingleton<LocalizationManager>::ResetInstanceForTests();
    }

    // Builds the title by the same route as content, from type names in JSON, so the types must be
    // registered first. It returns null when the template does not parse, which is why callers
    // assert before dereferencing.
    static engine::GameObject* PlaceTitle() {
        const std::string json = R"({"objects":[{"name":"Title","components":[
            {"type":"engine.RectTransform","fields":{}},
            {"type":"engine.Image","fields":{}},
            {"type":"plyfold.SpriteSwitch","fields":{"sprites":["ui/title_en","ui/title_ja"]}},
            {"type":"plyfold.LocalizeImage","fields":{}}]}]})";
        auto title = engine::ObjectTemplate::Parse(
            "Title", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
        return title ? engine::Instantiate(*title) : nullptr;
    }
    static std::string Shown(engine::GameObject& title) { return title.GetComponent<engine::Image>()->sprite(); }

    ContentFolder content;
};

TEST_F(LocalizeImageTest, ShowsTheCurrentLanguagesPictureAndTheFirstPastThePictures) {
    engine::GameObject* title = PlaceTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->GetComponent<LocalizeImage>(), nullptr) << "content places it by its type name";
    EXPECT_EQ(Shown(*title), "ui/title_en");

    // The language's position in the settings picks the sprite: "ja" is index 1 and gives the
    // second, while "fr" is index 2, past the two sprites, and falls back to index 0. Putting "fr"
    // right after "ja" shows that the fallback replaces the picture instead of leaving the old
    // one.
    const struct {
        const char* language;
        const char* picture;
    } cases[] = {{"ja", "ui/title_ja"}, {"fr", "ui/title_en"}, {"en", "ui/title_en"}, {"ja", "ui/title_ja"}};
    for (const auto& c : cases) {
        LocalizationManager::Instance().SetLanguage(c.language);
        EXPECT_EQ(Shown(*title), c.picture) << c.language;
    }
}

TEST_F(LocalizeImageTest, ADisabledPictureMissesASwitchAndCatchesUpWhenEnabledAgain) {
    engine::GameObject* title = PlaceTitle();
    ASSERT_NE(title, nullptr);
    auto* localized = title->GetComponent<LocalizeImage>();
    localized->set_enabled(false);
    LocalizationManager::Instance().SetLanguage("ja");
    EXPECT_EQ(Shown(*title), "ui/title_en");
    localized->set_enabled(true);
    EXPECT_EQ(Shown(*title), "ui/title_ja");

    // Gone with its object, it is told of no later switch.
    engine::DestroyImmediate(title);
    LocalizationManager::Instance().SetLanguage("en");
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(LocalizeImageTest, BeforeAnyLanguageIsChosenTheDefaultLanguagesPictureShows) {
    // Discards the English choice made in SetUp, so the title is placed with no SetLanguage call
    // on the new manager. The device locale "ja_JP.UTF-8" then has to lead to "ja".
    plyfold::PlainSingleton<LocalizationManager>::ResetInstanceForTests();
    DeviceLocale device("ja_JP.UTF-8");
    engine::GameObject* title = PlaceTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Shown(*title), "ui/title_ja");
}

}  // namespace
