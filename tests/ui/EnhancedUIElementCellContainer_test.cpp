/*
 * Checks how a cell container recycles its cells across reloads when the data source hands out
 * several kinds, and how a multi-item cell fills an inner container. The fixture wires one source,
 * three templates and an inactive parking object into a container; a test sets the source's kinds,
 * calls ReloadCell and compares the container's cells with that list. The id in the tag component
 * ties a cell to its kind, and object pointers show which cells were reused.
 */
#include "CellTableFixture.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/World.h"
#include "ui/EnhancedUIElementCellContainer.h"
#include "foundation/NumberUtil.h"
#include "ui/IReusableCell.h"

#include <string>
#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

// The reuse id a cell object carries.
class KindTag : public Component, public IReusableCell {
public:
    std::string id;
    std::string GetReusableId() const override { return id; }
    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
    }
};

// A source of cells whose kinds ("A", "B" or "" for cells that are never kept) are listed.
class KindSource : public EnhancedUIElementCellSource {
public:
    std::vector<std::string> kinds;
    // Kind() returns 0, 1 or 2 as the index into this list, so SetUp must push the templates in
    // exactly this order.
    std::vector<UICell*> templates;  // A, B, untagged
    Transform* parent = nullptr;
    std::vector<int> filled;

    int GetNumberOfCell() override { return static_cast<int>(kinds.size()); }
    UICell* GetCellTemplate(int i) override { return templates[Kind(i)]; }
    Transform* GetCellContainer(int) override { return parent; }
    void BeforeSetupCell() override {}
    void AfterSetupCells() override {}
    // Emptying the list here limits filled to the latest reload; otherwise a second reload would
    // append to the indices of the first.
    void ReloadData() override { filled.clear(); }
    void SetupCell(int i, UIElementCell* cell) override {
        if (cell) filled.push_back(i);
    }
    std::string GetReuseableId(int i) override { return kinds[size_t(i)]; }

private:
    size_t Kind(int i) const { return kinds[size_t(i)] == "A" ? 0 : kinds[size_t(i)] == "B" ? 1 : 2; }
};

class EnhancedContainerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ComponentTypes::Register<KindTag>("tests.KindTag");
        RectTransform* list = MakeRect("list", {500, 1000}, {600, 600});
        RectTransform* parked = MakeRect("parked", {0, 0}, {10, 10});
        parked->gameObject()->SetActive(false);
        source = GameObject::Create("source")->AddComponent<KindSource>();
        source->parent = &list->transform();
        for (const char* kind : {"A", "B", ""}) source->templates.push_back(MakeTemplate(kind));
        container = list->gameObject()->AddComponent<EnhancedUIElementCellContainer>();
        container->containerTransform = list;
        container->reusableCellContainer = parked;
        container->dataSource = source;
    }

    UICell* MakeTemplate(const std::string& kind) {
        RectTransform* rt = MakeRect("template" + kind, {0, 0}, {100, 100});
        rt->gameObject()->AddComponent<KindTag>()->id = kind;
        auto* cell = rt->gameObject()->AddComponent<UIElementCell>();
        rt->gameObject()->SetActive(false);
        return cell;
    }
    // Counts live cells, inactive ones included, so that a test can tell reuse from creation. The
    // rfind call with position 0 matches only at the start of a name, which leaves out the three
    // templates.
    size_t CellObjects() const {
        size_t n = 0;
        for (auto* c : World::Current().FindObjectsOfType<UIElementCell>(true))
            if (!c->IsDestroyed() && !c->gameObject()->IsDestroyed() && c->gameObject()->name().rfind("template", 0) != 0) ++n;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (auto& go : container->cells) out.push_back(go->GetComponent<KindTag>()->id);
        return out;
    }

    KindSource* source = nullptr;
    EnhancedUIElementCellContainer* container = nullptr;
};

TEST_F(EnhancedContainerTest, AReloadWithANewMixOfKindsTakesEveryCellBackByItsId) {
    source->kinds = {"A", "A", "A", "B", "B"};
    container->ReloadCell();
    ASSERT_EQ(CellObjects(), 5u);
    std::vector<GameObject*> before;
    for (auto& go : container->cells) before.push_back(go.get());
    // The mix is still three A and two B, only reordered, so the parked cells cover the whole
    // demand. The old B cells were 3 and 4, so new cell 0 takes old 3, and new cell 2, the first
    // A, takes old 0.
    source->kinds = {"B", "B", "A", "A", "A"};
    container->ReloadCell();
    EXPECT_EQ(CellObjects(), 5u);  // nothing made
    EXPECT_EQ(Kinds(), source->kinds);
    EXPECT_EQ(container->cells[0].get(), before[3]);  // the oldest parked B first
    EXPECT_EQ(container->cells[2].get(), before[0]);
    EXPECT_EQ(container->cells[4]->name(), "cell_4");
    EXPECT_EQ(source->filled, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(EnhancedContainerTest, MissingCellsOfAKindAreMadeAndUntaggedCellsAreNeverKept) {
    source->kinds = {"A", "A", ""};
    container->ReloadCell();
    // A Ref can still be tested after its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> untagged = container->cells[2].get();
    // Two A cells come back from the first reload, two more are made and the untagged one is made
    // anew: 5 objects in use and none left parked.
    source->kinds = {"A", "A", "A", "A", ""};
    container->ReloadCell();
    EXPECT_EQ(Kinds(), source->kinds);
    EXPECT_NE(container->cells[4].get(), untagged.get());
    Frame();
    EXPECT_FALSE(untagged);  // destroyed, never parked
    EXPECT_EQ(CellObjects(), 5u);
    EXPECT_EQ(container->ReusableCellCount(), 0);
}

TEST_F(EnhancedContainerTest, ASourceThatLeavesAnOperationToTheBaseFailsAtTheFirstReload) {
    // The assignment itself is accepted; the exception comes out of ReloadCell, when the bare base
    // class is first used as a source.
    container->dataSource = GameObject::Create("bare")->AddComponent<EnhancedUIElementCellSource>();
    EXPECT_THROW(container->ReloadCell(), InvalidOperationException);
}

}  // namespace

#include "ui/MultiItemCell.h"
#include "ui/UIElementCellContainer.h"

namespace {

TEST(MultiItemCellText, QuantitiesReadAsTheRewardRowsShowThem) {
    struct Case {
        const char* metadata;
        long long quantity;
        bool showOne;
        std::string text;
    };
    // A quantity of 1 gives no text unless showOne is set. GEM prints in plain digits while COIN
    // takes the friendly format; that expected text comes from the same helper, so the case pins
    // the choice of format, not its exact output.
    for (const Case& k : std::vector<Case>{{"COIN", 1, false, ""},
                                           {"COIN", 1, true, "1"},
                                           {"GEM", 123456789, false, "123456789"},
                                           {"COIN", 25, false, plyfold::NumberUtil::ToFriendlyString(engine::BigInteger(25))}}) {
        plyfold::VirtualItem item(plyfold::VirtualItemType::Currency, k.metadata, engine::BigInteger(k.quantity));
        EXPECT_EQ(plyfold::MultiItemCell::QuantityText(item, k.showOne), k.text) << k.metadata << " " << k.quantity;
    }
}

TEST_F(EnhancedContainerTest, AMultiItemCellShowsOneItemCellPerReward) {
    RectTransform* inner = MakeRect("items", {0, 0}, {300, 100});
    auto* items = inner->gameObject()->AddComponent<UIElementCellContainer>();
    items->containerTransform = inner;
    items->cellTemplate = source->templates[0];
    GameObject* hint = GameObject::Create("hint");
    items->emptyTableHintText = hint;
    auto* cell = GameObject::Create("multi")->AddComponent<MultiItemCell>();
    cell->itemContainer = items;
    // An empty list is applied too: it leaves no cells and turns on the hint, which the next call
    // has to turn off again.
    cell->SetItems({});
    EXPECT_TRUE(items->cells.empty());
    EXPECT_TRUE(hint->activeSelf());
    using plyfold::VirtualItem;
    // COIN appears twice and still gets two cells, so equal items are not merged.
    cell->SetItems({VirtualItem(plyfold::VirtualItemType::Currency, "COIN", 5), VirtualItem(plyfold::VirtualItemType::Currency, "GEM", 7),
                    VirtualItem(plyfold::VirtualItemType::Currency, "COIN", 9)});
    EXPECT_EQ(items->cells.size(), 3u);
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
