/*
 * Checks that a ModelInstance component described in scene JSON puts one copy of its model under
 * its object, and that without a usable model it leaves a warning and no child. Both tests go
 * through Place, which wraps the component fields in a one-object scene, parses it and
 * instantiates it, and then look at the resulting object tree.
 */
#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ModelInstanceTest : public testing_support::EngineTest {
protected:
    // The fields argument must be a whole JSON object, since it is pasted into the text as it
    // stands. The result is null when parsing fails, so callers assert on it before use.
    engine::GameObject* Place(const std::string& fields) {
        engine::ModelTypes::Register();
        std::string text = R"({"objects": [{"name": "Pen", "position": [3, 0, 0], "components": [
            {"type": "engine.ModelInstance", "fields": )" + fields + "}]}]}";
        auto tpl = engine::ObjectTemplate::Parse("pen", std::vector<uint8_t>(text.begin(), text.end()));
        return tpl ? engine::Instantiate(*tpl) : nullptr;
    }
};

TEST_F(ModelInstanceTest, ASceneFilePlacesTheModelOnceUnderItsObject) {
    engine::GameObject* pen = Place(R"({"model": "Models/PaperFox"})");
    ASSERT_NE(pen, nullptr);
    auto* placed = pen->GetComponent<engine::ModelInstance>();
    ASSERT_TRUE(placed && placed->model());
    ASSERT_NE(placed->instance(), nullptr);
    EXPECT_EQ(placed->instance()->name(), "PaperFox");
    EXPECT_EQ(placed->instance()->transform().parent(), &pen->transform());
    EXPECT_NEAR(placed->instance()->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NE(placed->instance()->GetComponent<engine::Animator>(), nullptr);

    // Enabling it again keeps the one copy instead of stacking another.
    placed->set_enabled(false);
    placed->set_enabled(true);
    pen->SetActive(false);
    pen->SetActive(true);
    EXPECT_EQ(pen->transform().childCount(), 1u);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<engine::Animator>().size(), 1u);
}

TEST_F(ModelInstanceTest, AMissingModelIsAWarningAndNoCopy) {
    const char* cases[] = {R"({})", R"({"model": "Models/NoSuchModel"})"};
    for (const char* fields : cases) {
        // Place runs once per case within the same test, so the log is emptied first; otherwise
        // the first case's warning would satisfy the second.
        log.Clear();
        engine::GameObject* pen = Place(fields);
        ASSERT_NE(pen, nullptr) << fields;
        EXPECT_EQ(pen->GetComponent<engine::ModelInstance>()->instance(), nullptr) << fields;
        EXPECT_EQ(pen->transform().childCount(), 0u) << fields;
        EXPECT_TRUE(log.Contains("[Model] Pen has no model to place", engine::LogLevel::Warning)) << fields;
    }
}

}  // namespace
