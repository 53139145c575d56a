// The world camera as content authors it: the rig with its limit markers, camera and minimap
// handler, built from a template by the registered type names.
#include "app/GameTypeRegistry.h"
#include "camera/CameraControl.h"
#include "camera/MinimapMode.h"
#include "camera/SelectionControl.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// References in the fields are indices: "object" counts entries of this list from 0 and
// "component" counts within that object's own list. So the camera reference, object 4 component 0,
// is the engine.Camera on Main Camera. Inserting or reordering objects means renumbering the
// references and the parents.
const char* kRig = R"({"objects": [
  {"name": "CameraRig", "components": [
     {"type": "plyfold.MinimapMode", "fields": {"minimapZoomLevel": 12, "zoomDuration": 3}},
     {"type": "plyfold.CameraControl", "fields": {
        "ZoomInLimit": {"object": 1}, "ZoomOutLimit": {"object": 2}, "ZoomTarget": {"object": 3},
        "camera": {"object": 4, "component": 0}, "minimapMode": {"object": 0, "component": 0},
        "moveToBoxDiff": 40}},
     {"type": "plyfold.SelectionControl", "fields": {"ControlSettings": {"OverlapSize": 0.8}}}]},
  {"name": "ZoomInLimit", "parent": 0, "position": [0, 10, -10]},
  {"name": "ZoomOutLimit", "parent": 0, "position": [0, 100, -100]},
  {"name": "ZoomTarget", "parent": 0},
  {"name": "Main Camera", "parent": 0, "tag": "MainCamera", "components": [
     {"type": "engine.Camera", "fields": {"nearClipPlane": 60, "farClipPlane": 2000}}]}
]})";

using CameraContentTest = testing_support::EngineTest;

TEST_F(CameraContentTest, AnAuthoredRigStartsAtTheDefaultZoomWithItsAuthoredParts) {
    // The template names its components by string, so the types have to be registered before it is
    // built.
    GameTypeRegistry::RegisterAll();
    std::string text = kRig;
    auto rigTemplate = engine::ObjectTemplate::Parse("rig", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_NE(rigTemplate, nullptr);
    engine::GameObject* root = engine::Instantiate(*rigTemplate);
    ASSERT_NE(root, nullptr);
    Frame();
    auto* rig = root->GetComponent<CameraControl>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(CameraControl::Instance(), rig);
    EXPECT_EQ(rig->moveToBoxDiff, 40);
    ASSERT_NE(rig->minimapMode.get(), nullptr);
    EXPECT_FLOAT_EQ(rig->minimapMode->ZoomLevel(), 12.0f);
    engine::Camera* cam = rig->Camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name(), "Main Camera");
    // Main Camera has no authored position, so this height comes from the rig: zoom 0.5 lies
    // halfway between the markers, 10 + 0.5 * (100 - 10) = 55.
    EXPECT_NEAR(cam->transform().localPosition().y, 55.0f, 1e-3f);
    // The authored near plane is 60, but the rig has already replaced it with the value of the
    // zoom band that starts at 0.5.
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 50.0f);
    EXPECT_FLOAT_EQ(SelectionControl::Instance()->ControlSettings.OverlapSize, 0.8f);
}

}  // namespace
