#include "InputFixture.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/input/InputTypes.h"

using namespace engine;
using input_testing::GestureRecorder;
using input_testing::InputTest;

namespace {

// The world view as content authors it: the screen layer on the camera, the recognisers on the
// gesture source it names as its target.
const char* kWorldView = R"({"objects": [
  {"name": "Main Camera", "components": [
     {"type": "engine.ScreenLayer", "fields": {"priority": 5, "target": {"object": 1}}}]},
  {"name": "Gestures", "parent": 0, "components": [
     {"type": "engine.TransformGesture", "fields": {"slopDp": 20}},
     {"type": "engine.TapGesture", "fields": {"slopDp": 20, "timeLimit": 0.3}},
     {"type": "engine.LongPressGesture", "fields": {"slopDp": 20, "timeToPress": 1.5}},
     {"type": "engine.ReleaseGesture"},
     {"type": "engine.PressGesture"}]}
]})";

}  // namespace

TEST_F(InputTest, ContentPutsTheLayerAndTheRecognisersWhereTheyAreAuthored) {
    InputTypes::Register();
    std::string text = kWorldView;
    auto view = ObjectTemplate::Parse("world view", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_NE(view, nullptr);
    auto* camera = Instantiate(*view);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->GetComponent<ScreenLayer>()->priority, 5);
    Transform* child = camera->transform().Find("Gestures");
    ASSERT_NE(child, nullptr);
    GameObject* gestures = child->gameObject();
    EXPECT_EQ(camera->GetComponent<ScreenLayer>()->target.get(), gestures);

    GestureRecorder recorder(gestures);
    auto script = Script();
    // Within the authored slop and time: a tap; held past the tap time but short of the long press: nothing.
    script.Press(0, 1, {100, 100}).Move(0.1, 1, {115, 100}).Release(0.2, 1, {115, 100});
    script.Press(0.5, 2, {100, 100}).Release(1.2, 2, {100, 100}).Run();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"press 1", "tap", "release 1", "press 1", "release 1"}));
}
