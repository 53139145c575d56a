/*
 * Checks a brush component in two respects: which palette entry it hands out for a given index,
 * and whose children it clears. The fixture builds a painter whose palette holds templates parsed
 * from small JSON texts, and the tests then drive it directly, without running a frame.
 */
#include "debug/developer/InstancePainter.h"

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

using plyfold::devtools::WorldBuilding::InstancePainter;

namespace {

// The name goes into the JSON as it is, so it must hold no quote or backslash: Rock0 gives
// {"objects": [{"name": "Rock0"}]}.
std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
    const std::string text = R"({"objects": [{"name": ")" + name + R"("}]})";
    return engine::ObjectTemplate::Parse(name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

class InstancePainterTest : public testing_support::EngineTest {
protected:
    InstancePainter* Painter(int templates) {
        auto* painter = engine::GameObject::Create("Painter")->AddComponent<InstancePainter>();
        for (int i = 0; i < templates; ++i) {
            engine::AssetRef<engine::ObjectTemplate> entry;
            entry.asset = Template("Rock" + std::to_string(i));
            painter->templatePallete.push_back(entry);
        }
        return painter;
    }
};

TEST_F(InstancePainterTest, TheSelectedTemplateFallsBackToTheFirstForAnIndexOutsideThePalette) {
    struct Case { int templates, index; const char* expected; int indexAfter; };
    // With three entries the valid indices are 0 to 2, so 3 is the first one past the end and -2
    // lies below the start. An empty palette has nothing to fall back to and gives null.
    for (const Case c : {Case{3, 5, "Rock0", 0}, Case{3, 3, "Rock0", 0}, Case{3, -2, "Rock0", 0}, Case{3, 2, "Rock2", 2},
                         Case{0, 1, nullptr, 1}}) {
        SCOPED_TRACE(testing::Message() << c.templates << " templates, index " << c.index);
        InstancePainter* painter = Painter(c.templates);
        painter->selectedTemplateIndex = c.index;
        const auto chosen = painter->SelectedTemplate();
        if (c.expected) {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->name(), c.expected);
        } else {
            EXPECT_EQ(chosen, nullptr);
        }
        // The fallback is written back to the field, so 5 becomes 0, while an empty palette leaves
        // index 1 as it was.
        EXPECT_EQ(painter->selectedTemplateIndex, c.indexAfter);
    }
}

TEST_F(InstancePainterTest, TheRootIsTheOwnObjectByDefaultAndDeleteChildrenEmptiesIt) {
    InstancePainter* painter = Painter(0);
    EXPECT_EQ(painter->rootTransform.get(), painter->gameObject());
    EXPECT_EQ(painter->brushRadius, 5.0f);
    EXPECT_EQ(painter->collisionTest, InstancePainter::CollisionTest::RendererBounds);
    for (int i = 0; i < 3; ++i) {
        auto* child = engine::GameObject::Create("Stamp");
        child->transform().SetParent(&painter->gameObject()->transform(), false);
        engine::GameObject::Create("Grandchild")->transform().SetParent(&child->transform(), false);
    }
    painter->DeleteChildren();
    // Read with no frame in between, so the children must leave the hierarchy during the call
    // itself.
    EXPECT_EQ(painter->gameObject()->transform().childCount(), 0u);
}

}  // namespace
