#pragma once

#include "engine/ui/UiFixture.h"

#include "app/GameTypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace ui_toolkit_testing {

// The cell and table tests' canvas fixture with the game's component types registered (cells are copied from their
// templates) and a builder for a scroll view whose content hangs from its top-left corner.
class ToolkitTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        plyfold::GameTypeRegistry::RegisterAll();
        UiTest::SetUp();
    }

    // A `size` view at the canvas centre over a content of the view's width (or height, for a
    // horizontal view) that starts at the view's top-left corner.
    engine::ScrollView* MakeScrollView(glm::vec2 size, bool vertical) {
        view = MakeRect("view", {500, 1000}, size);
        contentRect = MakeRect("content", {0, 0}, size, view->gameObject());
        contentRect->set_anchorMin({0, 1});
        contentRect->set_anchorMax(vertical ? glm::vec2(1, 1) : glm::vec2(0, 1));
        contentRect->set_pivot({0, 1});
        contentRect->set_sizeDelta(vertical ? glm::vec2(0, size.y) : glm::vec2(size.x, size.y));
        contentRect->set_anchoredPosition({0, 0});
        auto* sv = view->gameObject()->AddComponent<engine::ScrollView>();
        sv->set_content(contentRect);
        sv->movementType = engine::ScrollView::MovementType::Clamped;
        sv->inertia = false;
        return sv;
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* contentRect = nullptr;
};

}  // namespace ui_toolkit_testing
