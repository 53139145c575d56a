/*
 * Feeds small JSON snippets through the component type registry, the way a template would, and
 * checks which fields arrive on the created components. The fixture registers the animal behaviour
 * types after the engine is up; each test then goes through Read, which finds a type by name,
 * creates it on a new object and fills it from the text.
 */
#include "animals/AnimalBehaviourTypes.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldIdleAction.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/json/JsonParser.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class AnimalBehaviourTypesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::AnimalBehaviourTypes::Register();
    }
    // T has to be the class registered under the given name, because the created component is cast
    // to it without a check.
    template <class T>
    T* Read(const char* type, const char* json) {
        const auto* entry = engine::ComponentTypes::Find(type);
        EXPECT_NE(entry, nullptr) << type;
        if (!entry) return nullptr;
        auto* go = engine::GameObject::Create("Authored");
        auto* c = static_cast<T*>(entry->create(*go));
        entry->read(*c, engine::json::JsonParser::Parse(json));
        return c;
    }
};

TEST_F(AnimalBehaviourTypesTest, TemplatesAuthorTheBehaviourAndItsActions) {
    auto* behaviour = Read<plyfold::PlyfoldBehaviour>(
        "plyfold.PlyfoldBehaviour", R"({"behaviourSettings":{"borednessEndurance":7,"movementType":"Flying"},
            "debugFindTargetType":2})");
    // The settings are optional on the component, so their presence is checked before any value is
    // read through them.
    ASSERT_TRUE(behaviour->authoredSettings.has_value());
    EXPECT_EQ(behaviour->authoredSettings->borednessEndurance, 7);
    EXPECT_EQ(behaviour->authoredSettings->movementType, plyfold::PlyfoldMovementType::Flying);
    // The JSON names two settings only; this third one shows that reading does not clear what is
    // left out.
    EXPECT_EQ(behaviour->authoredSettings->restIntervalMax, 5.0f) << "unauthored fields keep their defaults";
    EXPECT_EQ(behaviour->debugFindTargetType, 2);

    auto* idle = Read<plyfold::PlyfoldIdleAction>("plyfold.PlyfoldIdleAction",
                                                  R"({"anims":["idle","yawn"],"animWeight":{"idle":3,"yawn":1}})");
    EXPECT_EQ(idle->anims.size(), 2u);
    EXPECT_EQ(idle->animWeight.at("idle"), 3.0f);

    auto* bowl = Read<plyfold::PlyfoldInteractableFacility>("plyfold.PlyfoldInteractableFacility",
                                                            R"({"configId":"bowl","capacity":2})");
    EXPECT_EQ(bowl->configId, "bowl");
    EXPECT_EQ(bowl->capacity, 2);
}

}  // namespace
