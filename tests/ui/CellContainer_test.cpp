/*
 * Checks how a cell container keeps its cells in line with numberOfCell, whether they are copied
 * from a template, rented from a pool or found as preset children of the list. The tests set up a
 * container, run a frame or call ReloadCell, and compare its cell list with the objects in the
 * scene. A new container is inert until one of those two happens, so its fields can still be set
 * after it is added. Further tests cover a missing template, the relay of cell clicks with its
 * debounce, and the helpers that fill text and image slots.
 */
#include "CellTableFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UICellObjectPool.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIGraphicUtils.h"

#include <string>
#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

// An element cell container under the canvas and a one-button cell template beside it.
class CellContainerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RectTransform* area = MakeRect("list", {500, 1000}, {600, 600});
        listObject = area->gameObject();
        RectTransform* templ = MakeRect("item", {0, 0}, {100, 100});
        cellTemplate = templ->gameObject()->AddComponent<UIElementCell>();
        // The button goes into slot 0 of the cell's button list, which is where GetButton(0) looks
        // for it in the copies.
        cellTemplate->buttons.emplace_back(templ->gameObject()->AddComponent<Button>());
        // The template itself stays hidden. LiveCells has to leave it out by pointer, because its
        // search includes inactive objects.
        templ->gameObject()->SetActive(false);
    }

    // Each call adds another container to the same list object, so a test that needs a second one
    // must first destroy the first. With withTemplate false the container has no template, and its
    // cells can only come from presets.
    UIElementCellContainer* MakeContainer(int count, bool withTemplate = true) {
        auto* c = listObject->AddComponent<UIElementCellContainer>();
        c->containerTransform = listObject->GetComponent<RectTransform>();
        if (withTemplate) c->cellTemplate = cellTemplate;
        c->numberOfCell = count;
        return c;
    }
    std::vector<std::string> CellNames(const UICellContainer& c) const {
        std::vector<std::string> names;
        for (auto& go : c.cells) names.push_back(go ? go->name() : "<none>");
        return names;
    }
    // Element cells in the scene that are not the template and not on their way out.
    size_t LiveCells() const {
        size_t n = 0;
        // Passing true also finds inactive cells, so cells resting in a pool are counted. A cell
        // counts as gone when either the component or its whole object is destroyed.
        for (auto* cell : World::Current().FindObjectsOfType<UIElementCell>(true))
            if (cell != cellTemplate && !cell->IsDestroyed() && !cell->gameObject()->IsDestroyed()) ++n;
        return n;
    }
    // Preset cells are children of the list object, in the order in which they are added.
    UIElementCell* AddPresetCell(const std::string& name, bool active) {
        RectTransform* rt = MakeRect(name, {0, 0}, {100, 100}, listObject);
        auto* cell = rt->gameObject()->AddComponent<UIElementCell>();
        rt->gameObject()->SetActive(active);
        return cell;
    }

    GameObject* listObject = nullptr;
    UIElementCell* cellTemplate = nullptr;
};

TEST_F(CellContainerTest, TemplateCellsAreMadeOnTheFirstFrameAndOnlyTheDifferenceChangesOnReload) {
    auto* c = MakeContainer(3);
    EXPECT_TRUE(c->cells.empty());  // inert until its first frame
    Frame();
    EXPECT_EQ(CellNames(*c), (std::vector<std::string>{"item_0", "item_1", "item_2"}));
    // The pointer is kept because names alone would not tell a kept cell from a new one: a full
    // rebuild would also produce "item_1".
    GameObject* second = c->cells[1].get();
    c->numberOfCell = 5;
    c->ReloadCell();
    EXPECT_EQ(CellNames(*c), (std::vector<std::string>{"item_0", "item_1", "item_2", "item_3", "item_4"}));
    EXPECT_EQ(c->cells[1].get(), second);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(c->GetCell<UIElementCell>(i), nullptr);
        EXPECT_EQ(c->GetCell<UIElementCell>(i)->cellIndex(), i);
        EXPECT_TRUE(c->GetCell<UIElementCell>(i)->initialized());
    }
    c->numberOfCell = 3;
    c->ReloadCell();
    // The frame lets the two surplus cells finish being destroyed before the scene is searched.
    Frame();
    EXPECT_EQ(c->cells.size(), 3u);
    EXPECT_EQ(LiveCells(), 3u);
}

TEST_F(CellContainerTest, NoCellsShowTheEmptyHintInEveryMode) {
    GameObject* hint = GameObject::Create("hint");
    // Mode 0 copies the template, mode 1 uses the pool and mode 2 uses preset cells.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        auto* c = MakeContainer(2);
        c->emptyTableHintText = hint;
        c->usePool = mode == 1;
        if (mode == 2) {
            c->usePresetCells = true;
            c->cellTemplate = nullptr;
            AddPresetCell("a", true);
            AddPresetCell("b", true);
        }
        Frame();
        // Starting from two cells makes the later drop to zero a real change in every mode.
        ASSERT_EQ(c->cells.size(), 2u);
        c->numberOfCell = 0;
        c->ReloadCell();
        EXPECT_TRUE(c->cells.empty());
        EXPECT_TRUE(hint->activeSelf());
        Frame();
        if (mode == 1) {
            EXPECT_EQ(c->pool()->Count(), 2u);  // returned, not destroyed
        }
        if (mode == 2) {
            EXPECT_EQ(c->presetCells.size(), 2u);  // hidden, not destroyed
        }
        // The child list is copied first because DestroyImmediate changes it during the loop.
        // Children and container both go, so the next mode starts with an empty list object.
        for (auto* t : std::vector<Transform*>(listObject->transform().children())) DestroyImmediate(t->gameObject());
        DestroyImmediate(c);
    }
}

TEST_F(CellContainerTest, PresetCellsBeyondTheCountAreHiddenAndInactiveOnesAreFound) {
    auto* a = AddPresetCell("a", true);
    auto* b = AddPresetCell("b", false);
    auto* d = AddPresetCell("d", true);
    // With a count of 2 the presets a and b get cells and d is left over. b started inactive, so
    // its being shown is the work of the reload.
    auto* c = MakeContainer(2, false);
    c->usePresetCells = true;
    c->ReloadCell();
    ASSERT_EQ(c->presetCells.size(), 3u);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(b->cellIndex(), 1);
    EXPECT_EQ(b->gameObject()->name(), "b");  // preset cells keep their names
    // Reversing turns a, b, d into d, b, a. With the count still 2, d takes index 0 and a is now
    // the one beyond the count.
    c->ReverseCells();
    c->ReloadCell();
    EXPECT_EQ(d->cellIndex(), 0);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(CellContainerTest, PooledCellsAreReturnedAndRentedAgain) {
    auto* c = MakeContainer(3);
    // The pool is chosen before the first frame, so even the first three cells come through it.
    c->usePool = true;
    Frame();
    ASSERT_NE(c->pool(), nullptr);
    // These raw pointers stay usable after the count drops, because pooled cells are put aside and
    // not destroyed.
    std::vector<GameObject*> made;
    for (auto& go : c->cells) made.push_back(go.get());
    c->numberOfCell = 1;
    c->ReloadCell();
    EXPECT_EQ(c->pool()->Count(), 2u);
    EXPECT_FALSE(made[2]->activeSelf());
    c->numberOfCell = 3;
    c->ReloadCell();
    // One kept cell and two rented ones make three. An extra copy would raise this number, since
    // LiveCells counts pooled cells as well.
    EXPECT_EQ(LiveCells(), 3u);
    EXPECT_EQ(c->pool()->Count(), 0u);
    EXPECT_TRUE(made[2]->activeSelf());
}

TEST_F(CellContainerTest, AMissingTemplateIsReportedAndForeachCellPassesNoneForMissingCells) {
    auto* c = MakeContainer(3, false);
    c->ReloadCell();
    EXPECT_TRUE(log.Contains("The cell template is null list", LogLevel::Error));
    // ForeachCell goes by numberOfCell, so with no cells made it still calls back for 0, 1 and 2,
    // each time with a null cell.
    std::vector<std::pair<int, UIElementCell*>> seen;
    c->ForeachCell([&](int i, UIElementCell* cell) { seen.emplace_back(i, cell); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, UIElementCell*>>{{0, nullptr}, {1, nullptr}, {2, nullptr}}));
    // With a count of 3, -1 and 3 are the first indices outside the range on either side.
    EXPECT_EQ(c->GetCell(-1), nullptr);
    EXPECT_EQ(c->GetCell(3), nullptr);
}

TEST_F(CellContainerTest, CellClicksAreRelayedOnceWithinTheDebounceInterval) {
    auto* c = MakeContainer(2);
    Frame();
    std::vector<std::pair<int, int>> relayed;
    c->CellButtonClicked.Subscribe([&](const ButtonUICellContainer::ButtonEventArgs& e) {
        relayed.emplace_back(e.cellIndex, e.buttonIndex);
        EXPECT_EQ(e.sender, c->GetCell(e.cellIndex));
    });
    auto press = [&](int cell) { c->GetCell<UIElementCell>(cell)->GetButton(0)->Press(); };
    press(0);
    // Only 0.05 s after the first press, cell 1 is pressed. It is dropped although it is another
    // cell, so the debounce belongs to the container and not to each cell.
    Frame(0.05);
    press(1);
    EXPECT_EQ(relayed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(c->CanInvoke());
    Frames(12, 1.0 / 60.0);  // 0.25 s: the gate opens on the frame loop
    EXPECT_TRUE(c->CanInvoke());
    press(1);
    EXPECT_EQ(relayed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    // A set-up again does not stack listeners.
    c->ReloadCell();
    // The extra frames open the gate again after the last relayed press. Otherwise the next press
    // would be dropped and the count would say nothing about listeners.
    Frames(20);
    press(0);
    EXPECT_EQ(relayed.size(), 3u);
}

TEST_F(CellContainerTest, SlotSettersDisableSlotsWithoutValues) {
    std::vector<Ref<Text>> labels;
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 3; ++i) {
        labels.emplace_back(GameObject::Create("t")->AddComponent<Text>());
        images.emplace_back(GameObject::Create("i")->AddComponent<Image>());
    }
    // Two values for three slots: the first two labels are filled and enabled, the third is
    // disabled.
    std::vector<std::string> two{"a", "b"};
    UIGraphicUtils::SetTexts(labels, &two);
    EXPECT_EQ(labels[1]->text(), "b");
    EXPECT_TRUE(labels[1]->enabled());
    EXPECT_FALSE(labels[2]->enabled());
    // An empty string counts as no value, so the label is disabled.
    UIGraphicUtils::SetText(labels, "", 0);
    EXPECT_FALSE(labels[0]->enabled());
    UIGraphicUtils::SetText(labels, "x", 7);  // beyond the slots: ignored
    // A null list clears every slot, including the label that still showed "b".
    UIGraphicUtils::SetTexts(labels, nullptr);
    for (auto& l : labels) EXPECT_FALSE(l->enabled());
    auto sprite = MakeSprite("coin", 4, 4);
    UIGraphicUtils::Sprites one{sprite};
    UIGraphicUtils::SetSprites(images, &one);
    EXPECT_TRUE(images[0]->enabled());
    EXPECT_EQ(images[0]->spriteAsset(), sprite);
    EXPECT_FALSE(images[1]->enabled());
    // A null sprite works like the empty string does for a label.
    UIGraphicUtils::SetSprite(images, nullptr, 0);
    EXPECT_FALSE(images[0]->enabled());
}

}  // namespace
