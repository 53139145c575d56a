#include "economy/ProgressionTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/SceneReferences.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RandomUtil.h"
#include "screens/GameView.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/Rain.h"
#include "world/Snow.h"
#include "world/WeatherSettings.h"
#include "support/TutorialsRegistered.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>

using engine::Color;
using plyfold::PlyfoldWeatherManager;
using plyfold::WeatherSettings;

namespace {

std::shared_ptr<engine::ObjectTemplate> MakeTemplate(const std::string& name, const std::string& json) {
    // The span views the caller's string without copying it, which is enough because the string
    // outlives the call. A failed parse would give a null template, and SetUp asserts on that.
    return engine::ObjectTemplate::Parse(
        name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// Rain and snow over shared materials, as the content has them: every rain darkens the one
// darkening material.
class WeatherTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        // One material object per path, kept in the fixture. Repeated lookups return the same
        // pointer, so two rains write to one darkening material and the tests can read back what
        // either did.
        for (const char* name : {"Weather/rain_drop", "Weather/darken", "Weather/snow_cover", "Weather/snow_whiten"})
            materials[name] = std::make_shared<engine::Material>(engine::Shader::ErrorShader(), name);
        // The resolver captures the fixture, so TearDown has to take it away before the fixture is
        // gone. An unknown path gives null.
        engine::SceneReferences::SetAssetResolver([this](const std::string& path) -> engine::AssetPtr {
            auto found = materials.find(path);
            return found == materials.end() ? nullptr : found->second;
        });
        rainTemplate = MakeTemplate("rain", R"({"objects":[{"name":"rain","components":[{"type":"plyfold.Rain",
            "fields":{"rainDropMaterial":"Weather/rain_drop","darkenScreenMaterial":"Weather/darken"}}]}]})");
        snowTemplate = MakeTemplate("snow", R"({"objects":[{"name":"snow","components":[{"type":"plyfold.Snow",
            "fields":{"snowCoverMaterial":"Weather/snow_cover","snowWhitenMaterial":"Weather/snow_whiten"}}]}]})");
        ASSERT_TRUE(rainTemplate && snowTemplate);
        rain = Weather(true, 1, 60, rainTemplate);
        snow = Weather(false, 1, 60, snowTemplate);
        save().commonSettingData.gameQualityLevel.SetValue(1);  // post-processing on
        save().tutorialData.finished.Add("EvolveHabitat01");
        MakeGameView();
        // A fixed seed makes the weighted draws repeat from run to run. TearDown removes the
        // generator again so it does not carry over into other tests.
        plyfold::RandomUtil::SetSeed(7);
    }
    void TearDown() override {
        engine::SceneReferences::SetAssetResolver(nullptr);
        plyfold::RandomUtil::SetRandom(nullptr);
        ProgressionTest::TearDown();
    }

    static std::shared_ptr<WeatherSettings> Weather(bool isDefault, float weight, float duration,
                                                    std::shared_ptr<engine::ObjectTemplate> effect) {
        auto weather = std::make_shared<WeatherSettings>();
        weather->isDefault = isDefault;
        weather->weight = weight;
        // Equal bounds leave no spread in the drawn length, so a test can tell by frame count when
        // a weather ends.
        weather->durationMin = weather->durationMax = duration;
        weather->effectTemplate.asset = std::move(effect);
        return weather;
    }
    // The manager of the scene, with its weathers; it starts on the next frame.
    PlyfoldWeatherManager& Manager(std::vector<std::shared_ptr<WeatherSettings>> weathers) {
        auto* manager = PlyfoldWeatherManager::Instance();
        // The list holds shared pointers, so a test can still change a weight or compare
        // identities after handing the weathers over.
        manager->weatherSettings = std::move(weathers);
        return *manager;
    }
    // The world HUD layer as the main scene authors it, with its two overlays, found by the rain
    // through the view registry.
    void MakeGameView() {
        // The registry object is built first because the HUD layer is attached beneath it, and the
        // overlays beneath the layer.
        auto* registry = engine::GameObject::Create("ViewManager");
        registry->AddComponent<engine::RectTransform>();
        registry->AddComponent<plyfold::ViewManager>();
        auto* layer = engine::GameObject::Create("GameView");
        layer->transform().SetParent(&registry->transform(), false);
        layer->AddComponent<engine::RectTransform>();
        layer->AddComponent<engine::Canvas>();
        auto* view = layer->AddComponent<plyfold::GameView>();
        view->gotoInitViewOnStart = false;
        auto overlay = [layer](const char* name) {
            auto* go = engine::GameObject::Create(name);
            go->transform().SetParent(&layer->transform(), false);
            go->AddComponent<engine::RectTransform>();
            return go->AddComponent<engine::Image>();
        };
        // The scene owns the overlays. These plain pointers are for reading colours and stay
        // usable as long as the scene stands.
        top = overlay("TopOverlay");
        bottom = overlay("BottomOverlay");
        view->topOverlay = engine::Ref<engine::Image>(top);
        view->bottomOverlay = engine::Ref<engine::Image>(bottom);
    }
    // The darkening is the alpha of the base colour: 0 leaves the screen clear and 0.25 is the
    // full effect of a rain.
    float Darkening() const { return materials.at("Weather/darken")->GetColor("_BaseColor").a; }
    float RainAmount() const { return materials.at("Weather/rain_drop")->GetFloat("_RainAmount"); }
    // Gives null both when no effect object exists and when the current effect is not a rain.
    static plyfold::Rain* LiveRain(PlyfoldWeatherManager& manager) {
        return manager.weatherGO() ? manager.weatherGO()->GetComponent<plyfold::Rain>() : nullptr;
    }

    std::map<std::string, std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::ObjectTemplate> rainTemplate, snowTemplate;
    std::shared_ptr<WeatherSettings> rain, snow;
    engine::Image* top = nullptr;
    engine::Image* bottom = nullptr;
};

TEST_F(WeatherTest, TheDefaultWeatherStartsAndDarkensTheScreen) {
    // Snow is listed first on purpose: being the default has to count for more than the position
    // in the list.
    auto& manager = Manager({snow, rain});
    Frame();
    ASSERT_TRUE(manager.started);
    EXPECT_EQ(manager.currentWeather(), rain) << "the first default weather";
    ASSERT_NE(LiveRain(manager), nullptr);
    // Ninety frames are 1.5 s at 60 frames per second, by which time the fade-ins have reached
    // their final values.
    Frames(90);
    EXPECT_FLOAT_EQ(Darkening(), 0.25f);
    EXPECT_FLOAT_EQ(RainAmount(), 0.2f);
    EXPECT_FLOAT_EQ(top->color().g, 0.5f) << "the world HUD's overlays grey";
    EXPECT_EQ(LiveRain(manager)->UnloadActionCount(), 3u)
        << "the darkening and the two overlays fade back; the drops have no fade-back";
}

TEST_F(WeatherTest, WeatherWaitsForItsSettingsAndTheTutorial) {
    testing_support::RegisterEveryTutorial();
    struct Case {
        const char* why;
        bool weatherOn;
        int quality;
        bool tutorialDone;
        // The expected outcome. The three fields above it are the conditions, and a single one
        // missing is enough to keep the weather from running.
        bool runs;
    } cases[] = {
        {"all set", true, 2, true, true},
        {"the setting is off", false, 2, true, false},
        {"the quality level has no post-processing", true, 0, true, false},
        {"the first evolution's tutorial is not done", true, 2, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs a manager that has not started yet. Asking Exists first avoids creating
        // one through Instance merely to destroy it.
        if (PlyfoldWeatherManager::Exists()) PlyfoldWeatherManager::Instance()->Destroy();
        save().commonSettingData.weatherOn.SetValue(c.weatherOn);
        save().commonSettingData.gameQualityLevel.SetValue(c.quality);
        // SetUp already marked the tutorial as finished, so the list is emptied before the case
        // decides whether to add it.
        save().tutorialData.finished.Clear();
        if (c.tutorialDone) save().tutorialData.finished.Add("EvolveHabitat01");
        auto& manager = Manager({rain, snow});
        Frame();
        EXPECT_EQ(manager.weatherGO() != nullptr, c.runs) << c.why;
        EXPECT_EQ(manager.started, c.runs) << c.why;
    }
    // The tutorial finishing starts the waiting manager.
    save().tutorialData.finished.Add("EvolveHabitat01");
    EXPECT_NE(PlyfoldWeatherManager::Instance()->weatherGO(), nullptr);
}

TEST_F(WeatherTest, TurningTheSettingOffFadesTheRainBackAndDestroysItsObject) {
    auto& manager = Manager({rain});
    Frame();
    Frames(90);
    EXPECT_FLOAT_EQ(Darkening(), 0.25f);
    EXPECT_FLOAT_EQ(top->color().r, 0.5f);
    EXPECT_FLOAT_EQ(bottom->color().r, 0.5f);

    // A Ref turns false once its object is destroyed, which a plain pointer could not show. It is
    // taken before the switch-off because the manager drops the object right then.
    engine::Ref<engine::GameObject> effect(manager.weatherGO());
    save().commonSettingData.weatherOn.SetValue(false);
    EXPECT_FALSE(manager.started);
    EXPECT_EQ(manager.weatherGO(), nullptr);
    EXPECT_EQ(manager.currentWeather(), rain) << "its boredom factor stays in force";
    Frames(150);  // 2.5 s of the 5 s fade-back
    // Halfway through a straight fade from 0.25 the value would be about 0.125. The wide bounds
    // prove a fade in progress without tying the test to its exact curve.
    EXPECT_GT(Darkening(), 0.05f);
    EXPECT_LT(Darkening(), 0.2f);
    EXPECT_TRUE(effect) << "alive while it fades";
    // Together with the 150 frames before, this makes 310 frames or about 5.2 s, just past the 5 s
    // fade-back.
    Frames(160);
    EXPECT_FLOAT_EQ(Darkening(), 0.0f);
    EXPECT_FLOAT_EQ(top->color().r, 1.0f);
    EXPECT_FLOAT_EQ(bottom->color().r, 1.0f);
    EXPECT_FALSE(effect) << "destroyed once the fade-back is over";
    EXPECT_FLOAT_EQ(RainAmount(), 0.2f) << "the drops keep what they had";

    save().commonSettingData.weatherOn.SetValue(true);
    EXPECT_TRUE(manager.started);
    ASSERT_NE(LiveRain(manager), nullptr) << "back on: the default weather at once";
    Frame();
    // The shared drop material still held 0.2 from the old rain, so a lower value after one frame
    // shows that the new rain reset it.
    EXPECT_LT(RainAmount(), 0.2f) << "a new rain starts its drops from 0";
}

// Rain after rain: the outgoing rain's fade-back and the incoming rain's fade-in act on the
// same material and overlays. The newer one wins, so the second rain stays dark.
TEST_F(WeatherTest, RainAfterRainStaysDarkened) {
    // A short first rain, then always the long one: the same effect, the same materials.
    auto& manager = Manager({Weather(true, 0, 2, rainTemplate), Weather(false, 1, 60, rainTemplate)});
    Frame();
    engine::GameObject* first = manager.weatherGO();
    Frames(90);
    // The first rain must be fully dark before the change, otherwise the later 0.25 would not show
    // that the second rain held it.
    ASSERT_FLOAT_EQ(Darkening(), 0.25f);

    // The next rain darkens the same overlay.
    while (manager.weatherGO() == first) Frame();
    // Six seconds let the old 5 s fade-back finish. Had it won over the newer rain, the darkening
    // would now be 0 and the overlay white.
    Frames(60 * 6);  // past the outgoing rain's 5 s fade-back, within the second rain
    EXPECT_FLOAT_EQ(Darkening(), 0.25f);
    EXPECT_FLOAT_EQ(top->color().r, 0.5f);
}

TEST_F(WeatherTest, AChangeFadesTheOutgoingEffectWhileTheNextFadesIn) {
    auto shortRain = Weather(true, 1, 1, rainTemplate);
    auto& manager = Manager({shortRain, Weather(false, 0, 60, snowTemplate)});
    manager.weatherSettings[1]->weight = 1;
    // The manager's list shares these objects, so weights changed here count in the next draw:
    // rain at 0 and snow at 1 leave snow as the sole choice.
    shortRain->weight = 0;  // after the rain, always snow
    Frame();
    engine::Ref<engine::GameObject> outgoing(manager.weatherGO());
    // With the first frame this is 71 frames, about 1.2 s, so the 1 s rain has just ended and its
    // fade-back has barely begun.
    Frames(70);
    ASSERT_NE(manager.weatherGO(), nullptr);
    EXPECT_NE(manager.weatherGO()->GetComponent<plyfold::Snow>(), nullptr);
    EXPECT_TRUE(outgoing) << "the rain is still fading";
    // Roughly 1.2 s into the 5 s fade-back, the darkening must lie strictly between none and full.
    Frames(60);
    const float darkening = Darkening();
    EXPECT_GT(darkening, 0.0f);
    EXPECT_LT(darkening, 0.25f);
    EXPECT_LT(materials.at("Weather/snow_cover")->GetFloat("_BottomThreshold"), 1.0f) << "the snow covers meanwhile";
    // Five more seconds take the fade-back past its end, after which the old rain's object has to
    // be gone.
    Frames(60 * 5);
    EXPECT_FALSE(outgoing);
    EXPECT_FLOAT_EQ(Darkening(), 0.0f);
}

TEST_F(WeatherTest, AWeatherWithoutEffectStillLastsAndIsFollowed) {
    auto plain = Weather(true, 0, 2, nullptr);
    auto& manager = Manager({plain, snow});
    Frame();
    EXPECT_EQ(manager.currentWeather(), plain);
    EXPECT_EQ(manager.weatherGO(), nullptr);
    // Five frames beyond the 2 s duration give the manager room to switch. The plain weather has
    // weight 0, so snow is bound to follow.
    Frames(60 * 2 + 5);
    EXPECT_EQ(manager.currentWeather(), snow);
}

TEST_F(WeatherTest, AListWithoutADefaultNeverStarts) {
    auto& manager = Manager({Weather(false, 1, 5, rainTemplate)});
    Frame();
    // Being started means the conditions were met, not that a weather is running: with no default
    // in the list the current weather stays null.
    EXPECT_TRUE(manager.started);
    EXPECT_EQ(manager.currentWeather(), nullptr);
    EXPECT_EQ(manager.weatherGO(), nullptr);
}

TEST_F(WeatherTest, TheNextWeatherIsDrawnByWeightTheCurrentOneIncluded) {
    auto heavy = Weather(true, 3, 60, nullptr);
    auto light = Weather(false, 1, 60, nullptr);
    auto& manager = Manager({heavy, light, Weather(false, 0, 60, nullptr)});
    int heavyCount = 0, lightCount = 0, never = 0;
    // Weights 3 and 1 share the draws as 3/4 and 1/4, so about 3000 and 1000 out of 4000. The
    // ratio may miss 3 by 0.3 to allow for chance.
    for (int i = 0; i < 4000; ++i) {
        auto next = manager.PickNextWeatherEffect();
        if (next == heavy)
            ++heavyCount;
        else if (next == light)
            ++lightCount;
        else
            ++never;
    }
    EXPECT_EQ(never, 0) << "a weight of 0 is never drawn";
    EXPECT_NEAR(static_cast<double>(heavyCount) / lightCount, 3.0, 0.3);
    // With a total weight of 0 there is nothing to draw, and the pick is null rather than the one
    // entry in the list.
    manager.weatherSettings = {Weather(false, 0, 60, nullptr)};
    EXPECT_EQ(manager.PickNextWeatherEffect(), nullptr);
}

}  // namespace
