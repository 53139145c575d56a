// The world steps as authored data: each kind is read by its "$type" with the fields its
// authors write (enumerations by name, vectors by component, nested records and lists).
#include "tutorial/TutorialTestSupport.h"

#include "engine/json/Json.h"
#include "tutorial/CameraControlStep.h"
#include "tutorial/HabitatCameraControlStep.h"
#include "tutorial/PlyfoldDragPitchYawStep.h"
#include "tutorial/SendRewardStep.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/WaitSceneObjectActiveStep.h"

using namespace tutorial_test;

namespace {

// As gives a test the step at an index as the kind it expects. Both failures throw, at() for an
// index past the end and runtime_error for a step of another kind, so the test fails with a
// message instead of reading through a null pointer. The returned reference points at the
// tutorial's own step, so keep the tutorial alive while using it.
template <class T>
const T& As(const std::shared_ptr<plyfold::Tutorial>& tutorial, size_t index) {
    const auto* step = dynamic_cast<const T*>(tutorial->steps.at(index).get());
    if (!step) throw std::runtime_error("step " + std::to_string(index) + " is of another kind");
    return *step;
}

TEST(WorldStepAssets, AuthoredFieldsAreReadIntoTheirKinds) {
    // Registration comes before the first Deserialize, where the "$type" names have to be matched
    // to step classes.
    plyfold::TutorialTypes::Register();
    // The order of the five entries matters, since the As calls below pick their steps by
    // position, 0 to 4. The keys repeat the members' exact spelling, TargetPicthYawZoomValue
    // included.
    const char* text = R"({"name": "Tour", "checkpoint": "Introduction", "steps": [
      {"$type": "CameraControlStep", "targetPos": {"x": 4, "y": 0, "z": -7}, "speedBased": true, "durationOrSpeed": 12},
      {"$type": "HabitatCameraControlStep", "habitatIndex": 3, "markerType": "FacilityPoint", "useHabitatUnlockZoom": true},
      {"$type": "PlyfoldDragPitchYawStep", "PaintMode": false, "checkPan": true, "Or": true,
       "TargetPicthYawZoomValue": {"yaw": 20, "pan": {"x": 5, "y": 1000}}},
      {"$type": "SendRewardStep", "showPopup": true,
       "items": [{"type": "Currency", "metadataString": "COIN", "quantity": 12.5}]},
      {"$type": "WaitSceneObjectActiveStep", "TargetPath": "/UI/Panel", "WaitForCreate": true, "interval": 250}]})";
    auto tutorial =
        engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(text, engine::json::JsonSettings());
    ASSERT_TRUE(tutorial);
    ASSERT_EQ(tutorial->steps.size(), 5u);

    const auto& camera = As<plyfold::CameraControlStep>(tutorial, 0);
    // Small whole numbers are exact in a float, so the vector can be compared without a tolerance.
    EXPECT_EQ(camera.targetPos, glm::vec3(4, 0, -7));
    EXPECT_TRUE(camera.speedBased);
    // The text names neither move nor WaitTweenFinish, so these two checks show that a field the
    // author leaves out keeps its default.
    EXPECT_TRUE(camera.move) << "a new asset moves";
    EXPECT_FALSE(camera.WaitTweenFinish);

    const auto& habitat = As<plyfold::HabitatCameraControlStep>(tutorial, 1);
    EXPECT_EQ(habitat.habitatIndex, 3);
    EXPECT_EQ(habitat.markerType, plyfold::HabitatCameraControlStep::MarkerType::FacilityPoint);
    EXPECT_TRUE(habitat.useHabitatUnlockZoom);

    const auto& drag = As<plyfold::PlyfoldDragPitchYawStep>(tutorial, 2);
    EXPECT_FALSE(drag.PaintMode);
    EXPECT_FLOAT_EQ(drag.TargetPicthYawZoomValue.yaw, 20.0f);
    // The pan is a vector inside a nested record, so this covers reading two levels below the
    // step.
    EXPECT_EQ(drag.TargetPicthYawZoomValue.pan, glm::vec2(5, 1000));

    const auto& reward = As<plyfold::SendRewardStep>(tutorial, 3);
    ASSERT_EQ(reward.items.size(), 1u);
    EXPECT_EQ(reward.items[0].metadataString, "COIN");
    EXPECT_DOUBLE_EQ(reward.items[0].quantity, 12.5);

    const auto& wait = As<plyfold::WaitSceneObjectActiveStep>(tutorial, 4);
    EXPECT_EQ(wait.interval, 250);
    // checkActive is absent from the text too.
    EXPECT_TRUE(wait.checkActive) << "a new asset waits for the object to be active";

    // A marker kind that does not exist is an error in the asset, not a silent default.
    EXPECT_THROW(engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(
                     R"({"steps": [{"$type": "HabitatCameraControlStep", "markerType": "Roof"}]})",
                     engine::json::JsonSettings()),
                 engine::json::JsonSerializationException);
}

}  // namespace
