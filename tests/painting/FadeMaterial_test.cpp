/*
 * Steps a fade of a renderer's alpha frame by frame and checks what remains when it ends: the
 * material's state, whether the object is shown, the callbacks and any waiting coroutine. The
 * fixture puts a mesh renderer and the fade component on one object. A test starts a fade, moves
 * time on with Frame or Frames and reads the renderer's material back. Starting a fade changes the
 * material at once, while alpha moves only as frames pass.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "engine/tasks/Task.h"
#include "painting/FadeMaterial.h"
#include "painting/RenderingUtils.h"

#include <memory>

using namespace appearance_test;
using plyfold::FadeMaterial;

namespace {

class FadeMaterialTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        go = engine::GameObject::Create("prop");
        renderer = go->AddComponent<engine::MeshRenderer>();
        auto material = PaperMaterial("prop_paper");
        material->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        material->SetFloat("_Cutoff", 0.5f);
        renderer->set_sharedMaterials({material});
        fade = go->AddComponent<FadeMaterial>();
        fade->changeMaterial = false;
    }

    // Fetched again on each call, so a test sees the material the renderer holds at that moment,
    // even after a fade has changed it.
    engine::Material& material() { return *renderer->materials()[0]; }
    float alpha() { return material().GetColor("_Color").a; }

    engine::GameObject* go = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    FadeMaterial* fade = nullptr;
};

// Both flags are references to the caller's locals and are written after the await, so the fade
// has to end before those locals go out of scope.
engine::Task<void> AwaitFade(FadeMaterial* fade, bool& resumed, bool& activeWhenResumed) {
    co_await fade->GetAwaiter();
    resumed = true;
    activeWhenResumed = fade->gameObject()->activeSelf();
}

}  // namespace

TEST_F(FadeMaterialTest, AOneSecondFadeOutAtThirtyFramesASecondRunsDownThenHidesTheObject) {
    int finished = 0;
    fade->onFadeFinished.Add([&] { ++finished; });
    // The second flag starts as true so that the false expected at the end can only come from the
    // resumed coroutine.
    bool resumed = false, activeWhenResumed = true;
    fade->StartFadingOut();
    AwaitFade(fade, resumed, activeWhenResumed).Forget();
    EXPECT_EQ(material().GetFloat("_Surface"), 1.0f);
    EXPECT_EQ(material().renderQueue(), 3000);

    Frame(1.0 / 30);
    // One frame of 1/30 s takes 1/30 off the alpha, which leaves about 0.967.
    EXPECT_NEAR(alpha(), 1.0f - 1.0f / 30, 1e-4);
    EXPECT_NEAR(material().GetColor("_Color").r, 0.2f, 1e-6) << "only the alpha fades";
    // Now 29 of the 30 frames are done and alpha is near 0.033, so the object must still be shown
    // and the caller still waiting. The next three frames run past the end.
    Frames(28, 1.0 / 30);
    EXPECT_LT(alpha(), 0.1f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(resumed);
    Frames(3, 1.0 / 30);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(go->activeSelf());
    // The finished fade puts alpha, surface and queue back, so the hidden object is opaque when it
    // is shown again.
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(material().GetFloat("_Surface"), 0.0f);
    EXPECT_EQ(material().renderQueue(), 2000);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(activeWhenResumed) << "the awaiting caller resumes after the object is hidden";
}

TEST_F(FadeMaterialTest, AFadeStartedOnAHiddenObjectFinishesAtOnceSoItsAwaitersResume) {
    go->SetActive(false);
    int finished = 0, finishAction = 0;
    fade->onFadeFinished.Add([&] { ++finished; });
    fade->StartFading(false, [&] { ++finishAction; });
    // No frame has been stepped: the fade ended inside StartFading, and both the event and the
    // call's own action ran once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishAction, 1);
    EXPECT_FALSE(fade->fadingStarted);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(material().renderQueue(), 2000);
    bool resumed = false, active = true;
    AwaitFade(fade, resumed, active).Forget();
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(active);
}

TEST_F(FadeMaterialTest, ZeroDurationAndARestartDuringAFadeFinishTheRunningFadeFirst) {
    fade->duration = 0;
    fade->StartFadingOut();
    Frame();
    // With no duration the first frame already shows alpha 0 but leaves the object active; the
    // second one hides it.
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(go->activeSelf());
    Frame();
    EXPECT_FALSE(go->activeSelf());

    fade->duration = 1;
    fade->StartFadingIn();
    EXPECT_TRUE(go->activeSelf());
    Frames(10, 1.0 / 30);
    // Ten frames are a third of the fade-in, so it is still running. The counter is added only now
    // and therefore counts its end alone.
    int finished = 0;
    fade->onFadeFinished.Add([&] { ++finished; });
    fade->StartFadingOut();
    EXPECT_EQ(finished, 1) << "the fade-in ended as a fade-in before the fade-out began";
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(fade->fadingStarted);
}

TEST_F(FadeMaterialTest, KeepRenderQueueRestoresTheQueueTheMaterialHadAtTheStart) {
    fade->keepRenderQueue = true;
    fade->renderQueue = 3100;
    // This has to come before the start, because the queue to restore is read when the fade
    // begins.
    material().set_renderQueue(2000);
    fade->StartFadingIn();
    EXPECT_EQ(material().renderQueue(), 3100);
    Frames(40, 1.0 / 30);
    EXPECT_EQ(material().renderQueue(), 2000);
}

TEST_F(FadeMaterialTest, FadeMaterialNameGivesTheFadeShaderAndKeepsIt) {
    auto fadeShader = std::make_shared<engine::Shader>("Engine/Fade");
    plyfold::WorldContent::Provide("Materials/Fade", std::make_shared<engine::Material>(fadeShader, "Fade"));
    fade->changeMaterial = true;
    fade->StartFadingOut();
    EXPECT_EQ(material().shader(), fadeShader);
    Frames(40, 1.0 / 30);
    // Unlike the surface and the queue in the first test, the swapped shader is not put back at
    // the end.
    EXPECT_EQ(material().shader(), fadeShader);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FadeMaterialTest, FadePlyfoldShaderHoldsTheCutOffAtZeroAndEachCallWritesBackOnlyItsOwn) {
    plyfold::RenderingUtils::FadePlyfoldShader(renderer, false, 1.0f);
    EXPECT_EQ(material().GetFloat("_Cutoff"), 0.0f);
    Frames(40, 1.0 / 30);
    EXPECT_EQ(material().GetFloat("_Cutoff"), 0.5f);

    // A fade on a hidden object ends at once, so the object is shown again before the next two
    // calls.
    go->SetActive(true);
    plyfold::RenderingUtils::FadePlyfoldShader(renderer, true, 1.0f);
    Frames(5, 1.0 / 30);
    // The second call finishes the first with its own finish action, which remembered nothing.
    plyfold::RenderingUtils::FadePlyfoldShader(renderer, true, 1.0f);
    EXPECT_EQ(material().GetFloat("_Cutoff"), 0.0f);
    Frames(40, 1.0 / 30);
    // The 0.5 was remembered by the earlier call, whose action was replaced, so nothing writes it
    // back.
    EXPECT_EQ(material().GetFloat("_Cutoff"), 0.0f);
}
