/*
 * Checks that RectTransDebug copies the RectTransform of its own object into its public fields on
 * each frame, and keeps its defaults where there is none. Each test sets up an object, runs a
 * frame and compares the fields with the source.
 */
#include "debug/developer/RectTransDebug.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <array>

using plyfold::devtools::RectTransDebug;

namespace {

class RectTransDebugTest : public testing_support::EngineTest {};

TEST_F(RectTransDebugTest, ItMirrorsItsOwnRectangleEveryFrame) {
    auto* object = engine::GameObject::Create("Box");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* mirror = object->AddComponent<RectTransDebug>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the real
    // size: 40 by 20, which the corner check below relies on.
    rect->set_anchorMin({0.25f, 0.5f});
    rect->set_anchorMax({0.25f, 0.5f});
    rect->set_pivot({0.0f, 1.0f});
    rect->set_sizeDelta({40, 20});
    rect->set_anchoredPosition({3, 4});
    Frame();
    EXPECT_EQ(mirror->targetTransform(), rect);
    EXPECT_EQ(mirror->anchoredPosition, glm::vec2(3, 4));
    EXPECT_EQ(mirror->anchorMin, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(mirror->anchorMax, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(mirror->pivot, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(mirror->offsetMin, rect->offsetMin());
    EXPECT_EQ(mirror->offsetMax, rect->offsetMax());
    std::array<glm::vec3, 4> local{}, world{};
    rect->GetLocalCorners(local);
    rect->GetWorldCorners(world);
    EXPECT_EQ(mirror->LocalCorners, local);
    EXPECT_EQ(mirror->WorldCorners, world);
    // Corners 0 and 2 are diagonally opposite, so their difference is the full size whatever the
    // pivot.
    EXPECT_EQ(mirror->LocalCorners[2] - mirror->LocalCorners[0], glm::vec3(40, 20, 0));

    // A second change shows that the values are read again and not captured once.
    rect->set_anchoredPosition({7, 8});
    Frame();
    EXPECT_EQ(mirror->anchoredPosition, glm::vec2(7, 8));
}

TEST_F(RectTransDebugTest, WithoutARectangleThereIsNothingToMirror) {
    auto* mirror = engine::GameObject::Create("Plain")->AddComponent<RectTransDebug>();
    Frame();
    EXPECT_EQ(mirror->targetTransform(), nullptr);
    EXPECT_EQ(mirror->anchoredPosition, glm::vec2(0.0f));
}

}  // namespace
