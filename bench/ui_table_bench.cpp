// A virtualised table of 10,000 rows (the feature pages' controller and cells) scrolled by one
// row per frame, each frame a whole engine frame on the null device: the scroll, the table's
// refresh (one row leaves, one enters and reuses its cell), layout and canvas. The target is at
// most 300 µs per frame, with no allocation once warm: "table_allocs_per_frame" counts the
// table's own, "allocs_per_frame" the whole frame's (the engine's frame and canvas included;
// BM_TableIdle shows their share without scrolling).
#include "AllocationCounter.h"

#include "app/GameTypeRegistry.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/UIElementTableViewController.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using bench_support::g_allocations;
using bench_support::g_counting;

constexpr int kRows = 10000;
constexpr float kRowHeight = 80;

RectTransform* Rect(const char* name, Transform* parent, glm::vec2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    return rt;
}

void RunTable(benchmark::State& state, float step) {
    plyfold::GameTypeRegistry::RegisterAll();
    Engine engine;
    Screen::SetSize(1080, 1920);
    GameObject* canvasObject = GameObject::Create("canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();

    RectTransform* view = Rect("view", &canvasObject->transform(), {1000, 1600});
    RectTransform* content = Rect("content", &view->transform(), {0, 1600});
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0, 1});
    content->set_anchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollView>();
    scroll->set_content(content);
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->inertia = false;
    auto* table = view->gameObject()->AddComponent<plyfold::TableView>();
    table->VisibaleLineOffset = 1;

    // A row: a frame and an icon, as the catalogue's rows have.
    RectTransform* templ = Rect("row", &canvasObject->transform(), {1000, kRowHeight});
    templ->gameObject()->AddComponent<Image>();
    RectTransform* icon = Rect("icon", &templ->transform(), {64, 64});
    auto* cellTemplate = templ->gameObject()->AddComponent<plyfold::UIElementTableCell>();
    cellTemplate->iconImages.emplace_back(icon->gameObject()->AddComponent<Image>());
    templ->gameObject()->SetActive(false);

    auto* controller = GameObject::Create("controller")->AddComponent<plyfold::UIElementTableViewController>();
    controller->m_tableView = table;
    controller->m_cellTemplate = cellTemplate;
    controller->Initialize();
    controller->SetNumOfCell(kRows);
    engine.Step();

    const float scrollable = kRows * kRowHeight - 1600;
    int row = 0;
    auto scrollOneRow = [&] {
        row = (row + 1) % (kRows - 20);
        scroll->set_verticalNormalizedPosition(1.0f - row * step / scrollable);
        engine.Step();
    };
    for (int i = 0; i < 300; ++i) scrollOneRow();  // warm: every cell made, every buffer grown

    long long frames = 0;
    g_allocations = 0;
    g_counting = true;
    // The table's own share: the scroll and the rearrangement it asks for (run here rather than
    // after the frame's update, so that its allocations can be told apart from the frame's).
    long long inTable = 0;
    for (auto _ : state) {
        row = (row + 1) % (kRows - 20);
        long long before = g_allocations.load();
        scroll->set_verticalNormalizedPosition(1.0f - row * step / scrollable);
        table->RefreshVisibleCells();
        inTable += g_allocations.load() - before;
        engine.Step();
        ++frames;
    }
    g_counting = false;  // before the counters are written: their map allocates
    state.counters["table_allocs_per_frame"] = frames ? static_cast<double>(inTable) / frames : 0.0;
    if (table->VisibleRange().count == 0) state.SkipWithError("the table shows no rows");
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations.load()) / frames : 0.0;
    state.counters["cells_made"] = controller->numInstancesCreated();
    Screen::Reset();
}
void BM_TableScrollOneRowPerFrame(benchmark::State& state) { RunTable(state, kRowHeight); }
BENCHMARK(BM_TableScrollOneRowPerFrame)->Unit(benchmark::kMicrosecond);
// The same frame without scrolling: what the engine's frame and the canvas cost on their own.
void BM_TableIdle(benchmark::State& state) { RunTable(state, 0); }
BENCHMARK(BM_TableIdle)->Unit(benchmark::kMicrosecond);


}  // namespace
