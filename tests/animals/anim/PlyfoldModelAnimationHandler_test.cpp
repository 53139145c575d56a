/*
 * Checks how the handler plays a clip on a paper model: how long it lasts, when the animator is
 * on, and what becomes of the renderers and materials during and after it. SetUp leaves the model
 * inactive, a test may then set the handler's flags, and Activate brings it to life. Play returns
 * a task that moves on only as Frames advances time, so each test steps past the clip's length and
 * then looks at the outcome.
 */
#include "animals/anim/PlyfoldModelAnimationHandler.h"

#include "animals/anim/FixtureClips.h"
#include "animals/anim/AnimationClipDataHolder.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using plyfold::PlyfoldModelAnimationHandler;

// A paper model: a skinned fold copy and a static final mesh under an animator with a 1.5 s
// "fold" clip.
class ModelAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("Model");
        // Kept inactive until Activate, so that the components wake with the whole hierarchy in
        // place and with the flags the test has set by then.
        root->SetActive(false);
        auto* rig = engine::GameObject::Create("Rig");
        rig->transform().SetParent(&root->transform(), false);
        auto clips = animals_test::MakeClips({{"fold", 1.5f}});
        rig->AddComponent<engine::Animator>()->set_controller(animals_test::MakeController(clips));
        rig->AddComponent<plyfold::AnimationClipDataHolder>()->SetAnimationClips(clips);
        auto* skinnedGo = engine::GameObject::Create("Folding");
        skinnedGo->transform().SetParent(&rig->transform(), false);
        skinned = skinnedGo->AddComponent<engine::SkinnedMeshRenderer>();
        shared = std::make_shared<engine::Material>(nullptr, "paper");
        skinned->set_sharedMaterial(shared);
        auto* staticGo = engine::GameObject::Create("Final");
        staticGo->transform().SetParent(&root->transform(), false);
        mesh = staticGo->AddComponent<engine::MeshRenderer>();
        handler = root->AddComponent<PlyfoldModelAnimationHandler>();
    }
    void Activate() { root->SetActive(true); }

    engine::GameObject* root = nullptr;
    engine::SkinnedMeshRenderer* skinned = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    // Held by the fixture so that a test can tell by pointer whether the renderer uses this
    // material or a copy.
    std::shared_ptr<engine::Material> shared;
    PlyfoldModelAnimationHandler* handler = nullptr;
};

TEST_F(ModelAnimationTest, DurationsBySpeed) {
    Activate();
    struct Case {
        float speed;
        float expected;
    };
    // The duration is length divided by speed, but at least 0.02 s. 1.5 / 2 gives 0.75, while 1.5
    // / 1000 would be 0.0015 and is raised to 0.02, as is the near-zero result for the largest
    // float.
    const Case cases[] = {{1, 1.5f}, {2, 0.75f}, {1000, 0.02f}, {std::numeric_limits<float>::max(), 0.02f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(handler->GetAnimDuration("fold", c.speed), c.expected) << c.speed;
    // A missing clip gets the same minimum and a log entry instead of an exception, so callers can
    // still wait for it.
    EXPECT_FLOAT_EQ(handler->GetAnimDuration("drop"), 0.02f);
    EXPECT_TRUE(log.Contains("Anim drop on Model not found"));
}

TEST_F(ModelAnimationTest, AnimatorIsOffExceptWhileAClipPlays) {
    Activate();
    EXPECT_FALSE(handler->animator()->enabled());
    // At speed 2 the clip lasts 0.75 s. The first 30 frames reach 0.6 s and leave it playing, the
    // next 12 bring the total to 0.84 s and end it.
    auto task = handler->Play("fold", 2);
    EXPECT_TRUE(handler->playing());
    EXPECT_TRUE(handler->animator()->enabled());
    Frames(30, 0.02);  // 0.6 s
    EXPECT_FALSE(task.IsCompleted());
    Frames(12, 0.02);  // past 0.75 s
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(handler->playing());
    EXPECT_FALSE(handler->animator()->enabled());
}

TEST_F(ModelAnimationTest, OneOffModelEndsInItsFinalForm) {
    handler->oneOffSkinnedMeshRenderer = true;
    handler->doubleSided = true;  // one-off wins
    Activate();
    auto task = handler->Play("fold");
    // While the skinned copy folds, the final mesh is hidden. At the end the two change places:
    // the mesh is shown and the handler's list of skinned renderers is empty.
    EXPECT_FALSE(mesh->enabled());
    // The unchanged material shows that doubleSided had no effect, since that flag alone would
    // have put a copy here.
    EXPECT_EQ(skinned->sharedMaterial(), shared);
    // 80 frames of 0.02 s make 1.6 s, just past the 1.5 s clip.
    Frames(80, 0.02);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(handler->skinnedMeshRenderers().empty());
}

TEST_F(ModelAnimationTest, DoubleSidedModelUsesCopiesWithCullingOff) {
    handler->doubleSided = true;
    Activate();
    auto task = handler->Play("fold");
    ASSERT_NE(skinned->sharedMaterial(), shared);
    EXPECT_EQ(skinned->sharedMaterial()->GetInt("_Cull"), static_cast<int>(engine::CullMode::Off));
    // The shared material must not take the change, because every renderer using it would then
    // lose culling. It passes when it lacks the property or holds a value other than 0.
    EXPECT_FALSE(shared->HasProperty("_Cull") && shared->GetInt("_Cull") == 0);
    Frames(80, 0.02);
    EXPECT_TRUE(task.IsCompleted());
    // The copy is in use only during the play, and the original is back once the task has
    // completed.
    EXPECT_EQ(skinned->sharedMaterial(), shared);
}

TEST_F(ModelAnimationTest, DestroyedDuringAPlayStopsAndCancels) {
    handler->oneOffSkinnedMeshRenderer = true;
    Activate();
    auto task = handler->Play("fold");
    engine::Destroy(root);
    Frames(80, 0.02);
    // The task ends as canceled rather than completed, so code waiting on it cannot take the
    // destroyed model for a finished fold.
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(ModelAnimationTest, AppendAnimAddsTheClipAndATenthOfASecond) {
    Activate();
    engine::Sequence seq = engine::Tweens::CreateSequence();
    handler->AppendAnim(seq, "fold");
    // 1.5 s for the clip plus 0.1 s makes 1.6 s.
    EXPECT_NEAR(seq.Duration(), 1.6, 1e-6);
}

}  // namespace
