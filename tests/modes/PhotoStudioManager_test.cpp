// The photo studio stages one model at a time under its stage object.
#include "support/EngineFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "modes/PhotoStudioManager.h"

using namespace plyfold;

namespace {

// The fixture builds a small studio by hand, a disabled camera and an empty stage under one root,
// and hands both to the manager the way a scene would.
class PhotoStudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("PhotoStudio");
        // The root stays inactive until cam and targetParent are set, so the manager does not wake
        // up with null fields.
        root->SetActive(false);
        auto* camObject = engine::GameObject::Create("StudioCamera");
        camObject->transform().SetParent(&root->transform(), false);
        camera = camObject->AddComponent<engine::Camera>();
        camera->set_enabled(false);
        stage = engine::GameObject::Create("Stage");
        stage->transform().SetParent(&root->transform(), false);
        studio = root->AddComponent<PhotoStudioManager>();
        studio->cam = camera;
        studio->targetParent = stage;
        root->SetActive(true);
        Frame();
    }
    // The offset and the scale of 2 are deliberately not the defaults, so a test can tell a
    // position that was reset from a scale that was kept.
    engine::GameObject* Model(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().set_localPosition({3, 4, 5});
        go->transform().set_localScale({2, 2, 2});
        return go;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* stage = nullptr;
    PhotoStudioManager* studio = nullptr;
};

TEST_F(PhotoStudioTest, EachStartLeavesOnlyTheNewModelAtTheStageOrigin) {
    engine::Ref<engine::GameObject> first(Model("First"));
    PlyfoldCustomizationIconRenderSettings settings;
    // Settings move and scale the stage, not the model. With the stage at 0.5 and the model at its
    // own 2, the model shows at 0.5 x 2 = 1.
    settings.paintablePosition = {0, 1, 0};
    settings.paintableScale = {0.5f, 0.5f, 0.5f};
    studio->StartCamera(first.get(), &settings, 8.0f);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(first->transform().localScale(), glm::vec3(2.0f)) << "the model keeps its own scale";
    EXPECT_EQ(stage->transform().localScale(), glm::vec3(0.5f));

    engine::Ref<engine::GameObject> second(Model("Second"));
    studio->StartCamera(second.get(), nullptr, 6.0f);
    // The old model is checked after a frame has passed, by which time its Ref reads as null.
    Frame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(stage->transform().childCount(), 1u);
    EXPECT_EQ(stage->transform().localPosition(), glm::vec3(0, 1, 0)) << "no settings keep the stage's placement";
    EXPECT_EQ(stage->transform().localScale(), glm::vec3(0.5f));

    // Staging the model that stands there already clears it with the rest.
    studio->StartCamera(second.get(), nullptr, 6.0f);
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(stage->transform().childCount(), 0u);
}

TEST_F(PhotoStudioTest, StopDisablesTheCameraAndClearsTheStage) {
    // Stopping before anything was staged must cope with a stage that has no children.
    studio->StopCamera();  // an empty stage
    EXPECT_FALSE(camera->enabled());
    engine::Ref<engine::GameObject> model(Model("Model"));
    studio->StartCamera(model.get(), nullptr, 8.0f);
    studio->StopCamera();
    Frame();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(model);
    EXPECT_EQ(stage->transform().childCount(), 0u);
}

}  // namespace
