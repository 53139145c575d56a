// A live portrait in the shipped main scene on GL: the studio camera stays off until a page shows
// a portrait; a staged animal draws into the studio's texture, which the page's raw image shows,
// and is turned by the orbit control with its clips to preview; a decoration spins by itself;
// hiding the portrait stops the camera and takes the model away. With PLYFOLD_SHOT_DIR set the
// portrait is kept as a picture there.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/movers/Rotate.h"
#include "app/bundles/AssetBundleManager.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "data/config/GameConfigManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "modes/PhotoStudioManager.h"
#include "modes/StudioPortrait.h"

#include <gtest/gtest.h>

using namespace plyfold;

namespace {

class StudioPortraitOnScreen : public startup_tests::OnScreenStartupTest {
protected:
    void StartPlayedGame() {
        WritePlayedSave(1);
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        ASSERT_TRUE(PhotoStudioManager::Exists());
        studio = PhotoStudioManager::Instance();
        ASSERT_NE(studio->camera(), nullptr) << "the scene gives the studio its camera";
        ASSERT_NE(studio->renderTexture(), nullptr);
        // A page's portrait: a raw image and the orbit control beside it.
        auto* go = engine::GameObject::Create("Portrait");
        go->AddComponent<engine::RectTransform>();
        image = go->AddComponent<engine::RawImage>();
        portrait = go->AddComponent<StudioPortrait>();
        portrait->rawImage = image;
        orbit = go->AddComponent<PlyfoldDragPitchYaw>();
        orbit->set_enabled(false);
        portrait->dragPitchYaw = orbit;
    }

    // Pixels of the studio's texture the staged model covers (the studio clears to transparent).
    int Covered() {
        StartupTest::Frames(2, 1.0 / 30);
        engine::GraphicsDevice::Current().Finish();
        engine::RenderTexture* texture = studio->renderTexture().get();
        std::vector<uint8_t> rgba = engine::Graphics::ReadPixels(texture);
        WriteShot("studio_portrait_" + std::to_string(shots_++), texture->width(), texture->height(), rgba);
        int covered = 0;
        for (size_t i = 3; i < rgba.size(); i += 4)
            if (rgba[i] > 128) ++covered;
        return covered;
    }

    PhotoStudioManager* studio = nullptr;
    engine::RawImage* image = nullptr;
    StudioPortrait* portrait = nullptr;
    PlyfoldDragPitchYaw* orbit = nullptr;
    int shots_ = 0;
};

TEST_F(StudioPortraitOnScreen, AStagedAnimalDrawsIntoTheTextureThePageShowsAndGoesWhenHidden) {
    StartPlayedGame();
    EXPECT_FALSE(studio->camera()->enabled()) << "no portrait shows: the studio camera does not draw";

    const auto* animals = GameConfigManager::Instance().plyfoldAnimalConfig.GetDict();
    ASSERT_TRUE(animals && !animals->empty());
    const PlyfoldAnimalConfig* config = nullptr;
    for (const auto& [id, animal] : *animals)
        if (animal && !animal->habitatId.empty()) {
            config = animal.get();
            break;
        }
    ASSERT_NE(config, nullptr);
    engine::GameObject* model = PlyfoldAnimalController::Instance()->LoadPlyfoldModel(*config);
    ASSERT_NE(model, nullptr);
    engine::Ref<engine::GameObject> staged(model);

    // Placed as the animal's icon is, as the detail page does.
    auto placement = AssetBundleManager::Instance().LoadAsset<PlyfoldCustomizationIconRenderSettings>(
        std::string(PlyfoldCustomizationIconRenderSettings::kPathPrefix) + config->iconRenderId());
    ASSERT_NE(placement, nullptr) << config->iconRenderId();
    ASSERT_TRUE(portrait->Show(model, placement.get(), StudioPortrait::kAnimalDetailSize, StudioPortrait::Motion::Orbit));
    EXPECT_TRUE(studio->camera()->enabled());
    EXPECT_FLOAT_EQ(studio->camera()->orthographicSize(), 8.0f);
    EXPECT_EQ(image->texture(), studio->renderTexture()) << "the page's raw image shows the studio's texture";
    EXPECT_TRUE(orbit->enabled()) << "an animal is turned by the orbit control";
    EXPECT_EQ(model->GetComponent<Rotate>(), nullptr) << "and does not spin by itself";
    const int covered = Covered();
    const engine::RenderTexture* texture = studio->renderTexture().get();
    const int all = texture->width() * texture->height();
    EXPECT_GT(covered, all / 50) << "the animal fills a good part of the portrait";
    EXPECT_LT(covered, all) << "with the transparent background around it";

    // Its idle and walk clips can be previewed; an index beyond them plays nothing.
    const std::vector<std::string> clips = portrait->PreviewClips();
    for (const std::string& clip : clips) {
        EXPECT_EQ(clip.find('_'), std::string::npos) << clip;
    }
    if (!clips.empty()) {
        EXPECT_TRUE(portrait->PlayClip(clips.size() - 1));
    }
    EXPECT_FALSE(portrait->PlayClip(clips.size()));

    portrait->Hide();
    StartupTest::Frames(2, 1.0 / 30);
    EXPECT_FALSE(studio->camera()->enabled());
    EXPECT_FALSE(staged) << "hiding the portrait takes its model away";
    EXPECT_FALSE(orbit->enabled());

    // A decoration-like model spins by itself and leaves the orbit control off.
    auto* spinning = engine::GameObject::Create("Decoration");
    ASSERT_TRUE(portrait->Show(spinning, nullptr, StudioPortrait::kCollectionDetailSize, StudioPortrait::Motion::Spin));
    EXPECT_FLOAT_EQ(studio->camera()->orthographicSize(), 6.0f);
    ASSERT_NE(spinning->GetComponent<Rotate>(), nullptr);
    const glm::quat before = spinning->transform().rotation();
    StartupTest::Frames(10, 1.0 / 30);
    EXPECT_NE(spinning->transform().rotation(), before);
    EXPECT_FALSE(orbit->enabled());
    portrait->Hide();
}

}  // namespace
