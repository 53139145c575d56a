// The weather of the real main scene: its cycle starts from the default weather once the game is
// playable, rain darkens the screen and the world HUD's overlays, plays its particles and its
// music and makes the animals bored sooner, and switching weather off fades it all back.
#include "OnScreenStartupTest.h"
#include "StartupTestSupport.h"

#include "animals/behaviour/PlyfoldIdleAction.h"
#include "camera/CameraControl.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "ui/ViewManager.h"
#include "world/ParticlePlayer.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/Rain.h"

#include <algorithm>

using namespace startup_tests;
using plyfold::PlyfoldWeatherManager;
using plyfold::WeatherSettings;

namespace {

class WeatherInTheMainScene : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        audio = &engine::AudioDevice::UseNullBackend();
    }

    static PlyfoldWeatherManager& Weather() { return *PlyfoldWeatherManager::Instance(); }
    // The scene's weather whose effect template is at a path ending with `name`.
    static std::shared_ptr<WeatherSettings> WeatherWithEffect(const std::string& name) {
        for (const auto& w : Weather().weatherSettings)
            if (w && w->effectTemplate.path.ends_with(name)) return w;
        return nullptr;
    }
    static plyfold::GameView& HudLayer() {
        return *plyfold::ViewManager::Instance()->GetGameViewController()->GetView();
    }
    bool Sounding(const std::string& sound) const {
        auto names = audio->SoundingNames();
        return std::find(names.begin(), names.end(), sound) != names.end();
    }
    // The gain the device plays the sound at (0 when it does not sound).
    float Gain(const std::string& sound) const {
        for (const auto& voice : audio->Voices())
            if (voice.sound == sound && !voice.paused) return voice.params.gain;
        return 0.0f;
    }
    // The renderers that draw with the material, and whether each hangs under the world camera.
    static std::vector<std::pair<engine::MeshRenderer*, bool>> DrawnWith(const engine::Material* material) {
        engine::Camera* camera = plyfold::CameraControl::Instance()->Camera();
        std::vector<std::pair<engine::MeshRenderer*, bool>> found;
        for (auto* renderer : engine::FindObjectsOfType<engine::MeshRenderer>())
            if (renderer->sharedMaterial().get() == material)
                found.emplace_back(renderer, renderer->transform().parent() == &camera->transform());
        return found;
    }

    engine::NullAudioBackend* audio = nullptr;
};

TEST_F(WeatherInTheMainScene, RainDarkensTheScreenAndOverlaysPlaysItsParticlesAndMusicAndFadesBackWhenSwitchedOff) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    PlyfoldWeatherManager& weather = Weather();
    ASSERT_TRUE(weather.started) << "a new game on a mid-range phone has weather";
    ASSERT_FALSE(weather.weatherSettings.empty());
    EXPECT_EQ(weather.currentWeather(), weather.weatherSettings[0]) << "the cycle opens with the default weather";
    EXPECT_EQ(weather.weatherGO(), nullptr) << "which shows nothing";

    const auto rain = WeatherWithEffect("RainEffect");
    ASSERT_NE(rain, nullptr);
    weather.ExecuteWeatherEffect(rain);
    RunFor(1.5);

    ASSERT_NE(weather.weatherGO(), nullptr);
    auto* effect = weather.weatherGO()->GetComponent<plyfold::Rain>();
    ASSERT_NE(effect, nullptr) << "the rain template carries its effect";
    engine::Ref<engine::GameObject> rainObject(weather.weatherGO());
    engine::Image* top = HudLayer().topOverlay.get();
    engine::Image* bottom = HudLayer().bottomOverlay.get();
    ASSERT_TRUE(top && bottom) << "the world HUD has both overlays";
    EXPECT_FLOAT_EQ(top->color().r, 0.5f);
    EXPECT_FLOAT_EQ(bottom->color().b, 0.5f);
    ASSERT_TRUE(effect->darkenScreenMaterial && effect->rainDropMaterial);
    EXPECT_FLOAT_EQ(effect->darkenScreenMaterial->GetColor("_BaseColor").a, 0.25f);
    EXPECT_FLOAT_EQ(effect->rainDropMaterial->GetFloat("_RainAmount"), 0.2f);
    // What the lerps change is what the screen draws: the materials are the renderers' own, on
    // quads that hang in front of the world camera wherever it goes.
    for (const engine::Material* material : {effect->darkenScreenMaterial.get(), effect->rainDropMaterial.get()}) {
        auto drawn = DrawnWith(material);
        ASSERT_EQ(drawn.size(), 1u) << material->name();
        EXPECT_TRUE(drawn[0].second) << material->name() << " is not under the world camera";
    }
    ASSERT_EQ(effect->particleList.size(), 1u);
    plyfold::ParticlePlayer* drops = effect->particleList[0].get();
    ASSERT_TRUE(drops && !drops->particles.empty());
    EXPECT_FALSE(drops->stopped);
    EXPECT_GT(drops->particles[0]->particleCount(), 100) << "it rains";
    EXPECT_TRUE(Sounding("rain")) << "the rain's music plays";
    ASSERT_TRUE(plyfold::PlyfoldIdleAction::borednessRateMultiplier);
    EXPECT_FLOAT_EQ(plyfold::PlyfoldIdleAction::borednessRateMultiplier(), rain->borednessRateMultiplier);
    EXPECT_GT(rain->borednessRateMultiplier, 1.0f) << "animals get bored sooner in the rain";

    // Weather switched off in the settings: the rain stops at once, fades back and goes.
    const std::shared_ptr<engine::Material> darkening = effect->darkenScreenMaterial.asset;
    engine::Ref<plyfold::ParticlePlayer> dropsRef(drops);
    plyfold::GameSaveManager::Instance().gameSave->commonSettingData.weatherOn.SetValue(false);
    EXPECT_FALSE(weather.started);
    EXPECT_EQ(weather.weatherGO(), nullptr);
    Frame();
    EXPECT_FALSE(dropsRef) << "its particles vanish at once";
    EXPECT_TRUE(rainObject) << "while it fades back";
    // Its music plays through the overriding music group, which fades out with the rain.
    const float playing = Gain("rain");
    EXPECT_GT(playing, 0.5f) << "the music fades rather than stopping";
    RunFor(2.5);
    EXPECT_LT(Gain("rain"), playing * 0.7f);
    EXPECT_GT(Gain("rain"), 0.0f);
    RunFor(3.0);
    EXPECT_FALSE(Sounding("rain"));
    EXPECT_FALSE(rainObject);
    EXPECT_FLOAT_EQ(top->color().r, 1.0f);
    EXPECT_FLOAT_EQ(bottom->color().r, 1.0f);
    EXPECT_FLOAT_EQ(darkening->GetColor("_BaseColor").a, 0.0f);
    EXPECT_TRUE(DrawnWith(darkening.get()).empty()) << "the screen quads go with the rain";
    EXPECT_FLOAT_EQ(plyfold::PlyfoldIdleAction::borednessRateMultiplier(), rain->borednessRateMultiplier)
        << "the last weather's factor stays in force";
}

// The shipped cycle: the default weather lasts its two to four minutes, then a weather is drawn
// by weight (here only the ones with an effect can be drawn).
TEST_F(WeatherInTheMainScene, TheDefaultWeatherGivesWayAfterItsDrawnDuration) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    PlyfoldWeatherManager& weather = Weather();
    const auto opening = weather.weatherSettings.at(0);
    ASSERT_EQ(weather.currentWeather(), opening);
    opening->weight = 0;
    const double start = engine::Time::time();
    // Frames of a third of a second, the longest the engine counts whole.
    ASSERT_TRUE(RunUntil([&] { return weather.weatherGO() != nullptr; }, 300, 1.0 / 3));
    const double lasted = engine::Time::time() - start;
    EXPECT_GE(lasted, opening->durationMin - 1);
    EXPECT_LE(lasted, opening->durationMax + 1);
    EXPECT_NE(weather.currentWeather(), opening);
    EXPECT_TRUE(weather.weatherGO()->GetComponent<plyfold::WeatherEffect>()) << weather.currentWeather()->effectTemplate.path;
}

// Every weather the scene can draw that shows something comes with its effect, particles, music
// and the screen materials its effect fades.
TEST_F(WeatherInTheMainScene, EveryShownWeatherBringsItsEffectParticlesMusicAndScreenMaterials) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    PlyfoldWeatherManager& weather = Weather();
    int shown = 0;
    for (const auto& settings : std::vector<std::shared_ptr<WeatherSettings>>(weather.weatherSettings)) {
        if (!settings->effectTemplate) continue;
        ++shown;
        const std::string& path = settings->effectTemplate.path;
        weather.ExecuteWeatherEffect(settings);
        RunFor(1.0);
        auto* effect = weather.weatherGO() ? weather.weatherGO()->GetComponent<plyfold::WeatherEffect>() : nullptr;
        ASSERT_NE(effect, nullptr) << path;
        ASSERT_FALSE(effect->particleList.empty()) << path;
        for (const auto& player : effect->particleList) {
            ASSERT_TRUE(player && !player->particles.empty()) << path;
            EXPECT_GT(player->particles[0]->particleCount(), 0) << path;
        }
        ASSERT_TRUE(effect->bgm) << path;
        ASSERT_FALSE(effect->bgm->sfxSetups.empty()) << path;
        const auto& clip = effect->bgm->sfxSetups[0].clips.at(0);
        ASSERT_TRUE(clip) << path << ": its music does not load";
        EXPECT_TRUE(Sounding(clip->name())) << path;
        EXPECT_GT(effect->UnloadActionCount(), 0u) << path << " fades nothing";
        // Each screen quad of the effect draws with a material that loaded.
        int quads = 0;
        engine::Camera* camera = plyfold::CameraControl::Instance()->Camera();
        for (engine::Transform* child : camera->transform().children())
            if (auto* renderer = child->gameObject()->GetComponent<engine::MeshRenderer>()) {
                ++quads;
                EXPECT_TRUE(renderer->sharedMaterial()) << path << " " << child->gameObject()->name();
            }
        EXPECT_GE(quads, 2) << path;
        weather.RemoveCurrentWeatherEffect();
        RunFor(5.5);
    }
    EXPECT_EQ(shown, 2) << "rain and snow";
}

// A save on a quality level without post-processing has no weather until the player raises it.
TEST_F(WeatherInTheMainScene, ALowQualityLevelHoldsTheWeatherBackUntilItIsRaised) {
    WriteSave([](plyfold::GameSave& save) {
        save.commonSettingData.gameQualityLevel.SetValue(0);
        save.commonSettingData.defaultGameQualityPicked = true;  // the player's own choice
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    PlyfoldWeatherManager& weather = Weather();
    EXPECT_FALSE(weather.started);
    EXPECT_EQ(weather.currentWeather(), nullptr);
    plyfold::GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.SetValue(2);
    EXPECT_TRUE(weather.started);
    EXPECT_EQ(weather.currentWeather(), weather.weatherSettings.at(0));
}

// Drawn on GL: rain darkens the world on screen and snow whitens it, whatever the camera sees.
class WeatherOnScreen : public OnScreenStartupTest {
protected:
    // The mean brightness (0..255) of the screen's middle, where the world shows between the
    // HUD's bars.
    static double MiddleBrightness(const std::vector<uint8_t>& rgba) {
        double sum = 0;
        int count = 0;
        for (int y = kHeight * 3 / 10; y < kHeight * 7 / 10; ++y)
            for (int x = kWidth / 10; x < kWidth * 7 / 10; ++x) {
                const size_t o = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                sum += (rgba[o] + rgba[o + 1] + rgba[o + 2]) / 3.0;
                ++count;
            }
        return sum / count;
    }
};

TEST_F(WeatherOnScreen, RainDarkensTheWorldAndSnowWhitensIt) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    PlyfoldWeatherManager& weather = *PlyfoldWeatherManager::Instance();
    const double fair = MiddleBrightness(KeepScreen("weather_fair"));
    struct Case {
        const char* effect;
        double lowest, highest;  // of the brightness against the fair one
    } cases[] = {{"RainEffect", 0.55, 0.9}, {"SnowEffect", 1.05, 1.6}};
    for (const Case& c : cases) {
        std::shared_ptr<WeatherSettings> settings;
        for (const auto& w : weather.weatherSettings)
            if (w->effectTemplate.path.ends_with(c.effect)) settings = w;
        ASSERT_NE(settings, nullptr) << c.effect;
        weather.ExecuteWeatherEffect(settings);
        RunFor(6);
        const double shown = MiddleBrightness(KeepScreen(std::string("weather_") + c.effect));
        EXPECT_GE(shown / fair, c.lowest) << c.effect;
        EXPECT_LE(shown / fair, c.highest) << c.effect;
        weather.RemoveCurrentWeatherEffect();
        RunFor(5.5);
        EXPECT_NEAR(MiddleBrightness(KeepScreen("weather_after")) / fair, 1.0, 0.03) << c.effect << " left its mark";
    }
}

}  // namespace
