// Whole scenes drawn on GL: a skinned model posed by its clip, and picking what the camera shows.
#include "GlRenderTest.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

using namespace engine;
using render_test::GlRenderTest;
using render_test::ToString;

namespace {

// Adds two pixel counts to the render fixture, so that whole frames are compared by how many
// pixels changed and not by exact equality. The limits in the first test below are such counts,
// which leaves room for small differences between two ways of drawing the same shape.
class GlSceneTest : public GlRenderTest {
protected:
    // Pixels that are not the background.
    static int Covered(const std::vector<uint8_t>& px) {
        int n = 0;
        // Alpha is left out because the background is opaque black, {0, 0, 0, 255}, and would
        // otherwise count as covered. Writing the bound as i + 3 < size() keeps an empty buffer
        // from wrapping the unsigned arithmetic.
        for (size_t i = 0; i + 3 < px.size(); i += 4) n += (px[i] | px[i + 1] | px[i + 2]) != 0 ? 1 : 0;
        return n;
    }
    // Pixels where two frames differ by more than `tolerance` in some channel.
    static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
        int n = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[i + c]) > tolerance) {
                    ++n;
                    // Leaving the channel loop counts a pixel once, however many of its channels
                    // differ.
                    break;
                }
        return n;
    }
};

}  // namespace

TEST_F(GlSceneTest, ASkinnedModelIsPosedOnTheGpuAsTheClipPosesItsBones) {
    RenderSettings::set_ambientLight(Color{1, 1, 1, 1});
    auto fox = Resources::Load<Model>("Models/PaperFox");
    ASSERT_TRUE(fox);
    MakeCamera({1.6f, 0.6f, 0.0f}, {0, 0.35f, 0});
    GameObject* copy = fox->Instantiate();
    auto* animator = copy->GetComponent<Animator>();
    auto* skinned = copy->transform().Find("FoxMesh")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(animator && skinned);
    animator->Play("walk");
    animator->Evaluate(0.125f);
    Frame(0.0);
    auto posedOnGpu = Screen();
    // Two black frames would also agree with each other, so the comparison below means something
    // only once the fox is known to be visible.
    ASSERT_GT(Covered(posedOnGpu), 200) << "the fox should fill part of the view";

    // The same pose baked on the CPU and drawn as a plain mesh gives the same picture.
    auto baked = std::make_shared<Mesh>("Baked");
    skinned->BakeMesh(*baked);
    // Only one of the two renderers may draw at a time. With the skinned one left on, it would
    // cover the baked mesh and the frames would agree whatever BakeMesh wrote.
    skinned->set_enabled(false);
    auto* plain = MakeObject(baked, {0, 0, 0}, nullptr);
    plain->set_sharedMaterials(skinned->sharedMaterials());
    // The baked mesh hangs at the origin of the skinned renderer's own transform, so both are
    // drawn from the same place.
    plain->transform().SetParent(&skinned->transform(), false);
    Frame(0.0);
    auto posedOnCpu = Screen();
    EXPECT_LE(Differing(posedOnGpu, posedOnCpu, 24), 12);

    // And another time of the clip draws another pose.
    plain->set_enabled(false);
    skinned->set_enabled(true);
    animator->Play("walk", 0.5f);
    Frame(0.0);
    EXPECT_GT(Differing(posedOnGpu, Screen(), 24), 20);
}

TEST_F(GlSceneTest, TheCamerasScreenRayHitsTheMeshWhereItIsDrawn) {
    Camera* cam = MakeCamera({2, 3, -6}, {0, 0.5f, 0});
    auto* cube = MakeObject(Primitives::Cube(), {0, 0.5f, 0}, MakeMaterial("Engine/Unlit", Color{1, 1, 0, 1}));
    cube->gameObject()->AddComponent<BoxCollider>();
    auto* ground = MakeObject(Primitives::Plane(10.0f, 2), {0, 0, 0}, MakeMaterial("Engine/Unlit", Color{0, 0, 1, 1}));
    ground->gameObject()->AddComponent<MeshCollider>();
    Frame();
    auto px = Screen();
    // The colliders were added and placed through their transforms, so the physics world is
    // brought up to date before any ray is cast.
    PhysicsWorld::Current().SyncTransforms();
    int cubeHits = 0, groundHits = 0;
    for (int y = 2; y < kSize; y += 4)
        for (int x = 2; x < kSize; x += 4) {
            // The half addresses the pixel's centre: x = 2 becomes 2.5. The same point is used for
            // the color lookup and for the ray, which keeps the two comparable.
            glm::vec2 at(x + 0.5f, y + 0.5f);
            glm::ivec4 c = ScreenAt(px, at);
            RaycastHit hit;
            bool struck = PhysicsWorld::Current().Raycast(cam->ScreenPointToRay({at, 0}), hit, 100.0f);
            // What the ray strikes first is what the pixel shows.
            if (struck && hit.collider->gameObject() == cube->gameObject()) {
                ++cubeHits;
                EXPECT_TRUE(Near(c, {255, 255, 0, 255}, 2)) << x << "," << y << " " << ToString(c);
            } else if (struck) {
                ++groundHits;
                EXPECT_TRUE(Near(c, {0, 0, 255, 255}, 2)) << x << "," << y << " " << ToString(c);
            } else {
                EXPECT_TRUE(Near(c, {0, 0, 0, 255}, 2)) << x << "," << y << " " << ToString(c);
            }
        }
    // If every ray missed and the frame were black, each check in the loop would pass. The counts
    // rule that out for both objects.
    EXPECT_GT(cubeHits, 5);
    EXPECT_GT(groundHits, 5);
}
