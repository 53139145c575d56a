/*
 * Checks how the listener turns a quality level into screen size, frame rate, physics step and
 * render pipeline settings. The fixture prepares the start-up resolution and pipeline, then
 * creates the listener, which applies the saved level when the app-initialized event fires. After
 * that, writing a new level to the save data is enough to apply it.
 */
#include "support/EngineFixture.h"

#include "app/AppInitialization.h"
#include "app/GameQualityLevelListener.h"
#include "data/GameSaveManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"

using namespace plyfold;

namespace {

class QualityListenerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSaveManager::ResetInstanceForTests();
        engine::Screen::Reset();
        AppInitialization::gameResolution = {1080, 2340, 0};
        pipeline = std::make_shared<engine::RenderPipelineAsset>();
        AppInitialization::defaultRenderPipelineAsset = pipeline;
        listener = engine::GameObject::Create("quality")->AddComponent<GameQualityLevelListener>();
    }
    // The save manager is reset last, so whatever the engine teardown ends still finds the save
    // data it was using.
    void TearDown() override {
        engine::Screen::Reset();
        AppInitialization::defaultRenderPipelineAsset = nullptr;
        EngineTest::TearDown();
        GameSaveManager::ResetInstanceForTests();
    }
    // Raises the start-up event itself; a level set before this call tests the saved value, one
    // set after it tests the change.
    void Start() { ActionExtensions::SafeInvoke(AppInitialization::OnAppInitialized); }
    void SetLevel(int level) { GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.SetValue(level); }

    std::shared_ptr<engine::RenderPipelineAsset> pipeline;
    GameQualityLevelListener* listener = nullptr;
};

}  // namespace

TEST_F(QualityListenerTest, ResolutionScalesFromTheStartUpResolutionByDensity) {
    // The sizes fit a scale of 500 times the level's DPI factor over the screen's dpi, capped at 1
    // and rounded down. At 440 dpi level 0 gives 250 / 440, so 1080 becomes 613. A dpi of 0 gives
    // the sizes of a 300 dpi screen: 250 / 300 makes 900.
    struct Case {
        float dpi;
        int level;
        int width, height;
    } cases[] = {
        {440, 0, 613, 1329}, {440, 1, 981, 2127}, {440, 2, 1080, 2340},
        {0, 0, 900, 1950},   {0, 1, 1080, 2340},  {0, 2, 1080, 2340},
    };
    Start();
    // The cases share one listener and the screen is not reset between them, so growing from 613
    // to 981 works only if scaling starts from the start-up resolution.
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        listener->OnQualityLevelChanged(c.level);
        EXPECT_EQ(engine::Screen::width(), c.width) << c.dpi << " dpi, level " << c.level;
        EXPECT_EQ(engine::Screen::height(), c.height) << c.dpi << " dpi, level " << c.level;
    }
}

TEST_F(QualityListenerTest, TheSavedLevelAppliesAtStartAndOnEveryChange) {
    SetLevel(2);
    Start();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    SetLevel(0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // The setting is a float, and 0.04f widened to double is not the double 0.04, so the expected
    // value is widened the same way.
    EXPECT_DOUBLE_EQ(engine::Time::fixedDeltaTime(), static_cast<double>(0.04f));
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
    EXPECT_FLOAT_EQ(pipeline->renderScale, 0.8f);
    SetLevel(2);
    EXPECT_TRUE(pipeline->supportsCameraDepthTexture);
    EXPECT_EQ(engine::Screen::width(), 1080);  // back to full: never compounded
}

TEST_F(QualityListenerTest, ADepthTextureOffAtStartIsNeverSwitchedOnAndIsRestoredAtTheEnd) {
    pipeline->supportsCameraDepthTexture = false;
    Start();
    SetLevel(2);
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
    // The pipeline outlives the listener through the fixture's pointer, so the flag can still be
    // read after the listener has put its start value back.
    engine::DestroyImmediate(listener->gameObject());
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
}
