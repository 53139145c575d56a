// The weather of the shipped main scene: its cycle is placed with the weathers and waits for
// the first evolution's tutorial of a new game.
#include "StartupTestSupport.h"

#include "data/GameSaveManager.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/WeatherSettings.h"

using namespace startup_tests;
using plyfold::PlyfoldWeatherManager;

TEST_F(StartupTest, TheMainSceneStartsItsWeatherAfterTheFirstEvolution) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* weather = engine::FindObjectOfType<PlyfoldWeatherManager>();
    ASSERT_NE(weather, nullptr) << "the main scene places the weather cycle";
    EXPECT_EQ(weather->gameObject()->scene()->name(), "MainScene");

    ASSERT_EQ(weather->weatherSettings.size(), 3u);
    int defaults = 0;
    for (const auto& settings : weather->weatherSettings) {
        ASSERT_NE(settings, nullptr);
        EXPECT_GT(settings->weight, 0.0f) << settings->name();
        EXPECT_LE(settings->durationMin, settings->durationMax) << settings->name();
        if (settings->isDefault) ++defaults;
        // A weather may do without an effect. Only a path that is set has to lead to a template
        // that loads.
        if (!settings->effectTemplate.path.empty()) {
            EXPECT_TRUE(settings->effectTemplate) << "the effect resolves: " << settings->effectTemplate.path;
        }
    }
    // Exactly one default is needed, as the cycle opens with it, which the last check below relies
    // on.
    EXPECT_EQ(defaults, 1);

    Frames(30);
    EXPECT_FALSE(weather->started) << "a new game has not evolved a habitat yet";
    // Written straight into the live save, without playing the tutorial or raising an event, so
    // the manager has to notice it by looking at the save itself. One frame must be enough for
    // that.
    plyfold::GameSaveManager::Instance().gameSave->tutorialData.finished.Add("EvolveHabitat01");
    Frame();
    EXPECT_TRUE(weather->started);
    ASSERT_NE(weather->currentWeather(), nullptr);
    EXPECT_TRUE(weather->currentWeather()->isDefault);
}
