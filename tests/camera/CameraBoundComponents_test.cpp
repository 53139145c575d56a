// Components tied to the world camera: objects kept beyond the near plane, markers scaled by the
// zoom, camera copies, the touch follower and the level of detail of the minimap zone.
#include "CameraRigFixture.h"

#include "app/GlobalVar.h"
#include "camera/AttachToMainCamera.h"
#include "camera/CameraSynchronizer.h"
#include "camera/FollowTouch.h"
#include "camera/MeshRendererLOD.h"
#include "camera/ParticleLOD.h"
#include "camera/PlyfoldLODManager.h"
#include "camera/UIAdjustScaleToZoomLevel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

// Checks camera-bound components against a live rig: each test changes the camera, zoom, touches
// or detail level, lets the change through by an explicit rig call or by running frames, then
// reads the resulting transform, active flag or layer. The camera `cam` and the rig `rig` come
// from the base fixture and are shared by the helper's objects. The three attachment tests build
// their overlay through the helper and need it active before they change the camera.
class CameraBoundTest : public camera_testing::CameraRigTest {
protected:
    // An object authored under `parent` at local z 0.5 with scale 2, carrying the attachment.
    AttachToMainCamera* Attached(engine::GameObject* parent, bool disableOnMinimap = false) {
        // Activation comes last, so the attachment starts with its parent, pose and flag in place.
        // It then moves under the camera, so the authored parent must be set beforehand.
        engine::GameObject* go = engine::GameObject::Create("overlay");
        go->SetActive(false);
        go->transform().SetParent(&parent->transform(), false);
        go->transform().set_localPosition({0.25f, -0.5f, 0.5f});
        go->transform().set_localScale({2, 2, 2});
        auto* attach = go->AddComponent<AttachToMainCamera>();
        attach->disableOnMinimapMode = disableOnMinimap;
        go->SetActive(true);
        return attach;
    }
};

TEST_F(CameraBoundTest, AnAttachedObjectStaysBeyondTheNearPlaneAtItsApparentSize) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    AttachToMainCamera* attach = Attached(holder);
    engine::Transform& t = attach->transform();
    EXPECT_EQ(t.parent(), &cam->transform());
    // Registration placed it at once: 0.5 beyond the near plane of the default zoom (50), shrunk
    // against the authored near plane of 60.
    EXPECT_FLOAT_EQ(t.localPosition().z, 50.5f);
    // Apparent size depends on scale over depth: authored at depth 60 + 0.5, now at 50.5, so 2
    // becomes about 1.67.
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f * 50.5f / 60.5f);
    cam->set_nearClipPlane(20.0f);
    // Setting the near plane on the camera is followed by this notification, through which the rig
    // has its attachments placed again: depth 20 + 0.5, scale about 0.68.
    rig->OnCamPropertiesUpdated();
    EXPECT_FLOAT_EQ(t.localPosition().z, 20.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f * 20.5f / 60.5f);
    EXPECT_FLOAT_EQ(t.localScale().y, 2.0f * 20.5f / 60.5f);
    // Only x and y compensate for depth; z keeps its authored scale.
    EXPECT_FLOAT_EQ(t.localScale().z, 2.0f);
}

TEST_F(CameraBoundTest, AnAttachedObjectDiesWithTheParentItWasAuthoredUnder) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::Ref<engine::GameObject> overlay = Attached(holder)->gameObject();
    // The overlay hangs under the camera by now, so destroying the holder does not reach it
    // through the hierarchy; the attachment has to follow its authored parent itself.
    engine::Destroy(holder);
    Frames(3);
    EXPECT_FALSE(overlay);
    rig->UpdateZoom();  // the rig no longer calls it
}

TEST_F(CameraBoundTest, AMinimapOverlayHidesDuringTheFlightAndReturnsInDefault) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* overlay = Attached(holder, true)->gameObject();
    rig->zoom = 0.9f;
    rig->UpdateZoom();
    rig->Zoom(0.7f);
    Frame();
    EXPECT_FALSE(overlay->activeSelf());
    // Enough frames for the flight to end. The mode is asserted first, so the next check covers
    // the arrived state and not the flight.
    Frames(320);
    ASSERT_EQ(rig->cameraMode(), Mode::Minimap);
    EXPECT_FALSE(overlay->activeSelf());
    rig->set_cameraMode(Mode::Default);
    rig->zoom = 0.5f;
    rig->UpdateZoom();
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(CameraBoundTest, MarkersScaleWithTheZoomOnlyWhenTheirAnchorMoves) {
    engine::GameObject* anchor = engine::GameObject::Create("anchor");
    auto* adjust = engine::GameObject::Create("marker")->AddComponent<UIAdjustScaleToZoomLevel>();
    adjust->anchorTransform = anchor;
    // Pairs of zoom and expected scale: 2 minus the zoom, with the zoom capped at 1, so 3.0 gives
    // 1 like 1.0.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 2.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (auto [zoom, scale] : cases) {
        rig->zoom = zoom;
        // The anchor must move in each pass, since its movement is what triggers the rescale.
        anchor->transform().set_position(anchor->transform().position() + glm::vec3(1, 0, 0));
        Frame();
        EXPECT_FLOAT_EQ(anchor->transform().localScale().x, scale) << zoom;
    }
    rig->zoom = 0.0f;  // a zoom change alone does not refresh it
    Frames(2);
    // A refresh at zoom 0 would have given 2.
    EXPECT_FLOAT_EQ(anchor->transform().localScale().x, 1.0f);
}

TEST_F(CameraBoundTest, TheStaticSynchronizeCopiesLensLayersAndPose) {
    engine::GameObject* other = engine::GameObject::Create("photo");
    auto* photo = other->AddComponent<engine::Camera>();
    cam->set_cullingMask(0x0F);
    cam->set_fieldOfView(42.0f);
    CameraSynchronizer::Synchronize(*photo, *cam);
    EXPECT_EQ(photo->cullingMask(), 0x0F);
    EXPECT_FLOAT_EQ(photo->fieldOfView(), 42.0f);
    EXPECT_FLOAT_EQ(photo->nearClipPlane(), cam->nearClipPlane());
    EXPECT_FLOAT_EQ(photo->farClipPlane(), cam->farClipPlane());
    EXPECT_NEAR(glm::distance(photo->transform().position(), cam->transform().position()), 0.0f, 1e-4f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(photo->transform().rotation(), cam->transform().rotation())), 1.0f, 1e-5f);
}

TEST_F(CameraBoundTest, FollowTouchTracksAFingerAndReturnsWhenNoneIsDown) {
    engine::GameObject* go = engine::GameObject::Create("cursor");
    go->transform().set_position({3, 4, 5});
    go->AddComponent<FollowTouch>();
    Frame();
    Script().Press(0.0, 1, {100, 200}).Run(1);
    // The touch's screen position becomes the world x and y directly, with z set to 0.
    EXPECT_EQ(go->transform().position(), glm::vec3(100, 200, 0));
    Script().Release(0.0, 1, {100, 200}).Run(2);
    EXPECT_EQ(go->transform().position(), glm::vec3(3, 4, 5));
}

TEST_F(CameraBoundTest, LevelOfDetailMovesRenderersToTheUndrawnLayerAndBack) {
    // Held by reference, so SetValue changes the manager's own level, which the component follows.
    auto& level = PlyfoldLODManager::Instance()->lodLevel;
    engine::GameObject* model = engine::GameObject::Create("model");
    model->set_layer(GlobalVar::Layers::FacilityLayer());
    engine::GameObject* part = engine::GameObject::Create("part");
    part->transform().SetParent(&model->transform(), false);
    // Parent and child sit on different layers, so restoring them works only if each renderer's
    // own layer is remembered.
    part->set_layer(GlobalVar::Layers::DecoLayer());
    part->AddComponent<engine::MeshRenderer>();
    model->AddComponent<engine::MeshRenderer>();

    level.SetValue(0);
    model->SetActive(false);
    auto* lod = model->AddComponent<MeshRendererLOD>();
    model->SetActive(true);  // enabled while the level is 0: hidden at once
    // The model's own renderer and its child's.
    ASSERT_EQ(lod->components().size(), 2u);
    EXPECT_EQ(model->layer(), GlobalVar::Layers::NotRenderingLayer);
    EXPECT_EQ(part->layer(), GlobalVar::Layers::NotRenderingLayer);
    level.SetValue(1);
    EXPECT_EQ(model->layer(), GlobalVar::Layers::FacilityLayer());
    EXPECT_EQ(part->layer(), GlobalVar::Layers::DecoLayer());

    lod->set_enabled(false);  // no longer following: the layers stay as they are
    level.SetValue(0);
    EXPECT_EQ(part->layer(), GlobalVar::Layers::DecoLayer());
    level.SetValue(1);

    // An object without particles gives an empty list.
    auto* none = engine::GameObject::Create("empty")->AddComponent<ParticleLOD>();
    EXPECT_TRUE(none->components().empty());
}

}  // namespace
