/*
 * Runs one view's page history as a stack whose back is the top page. Initialize must bind the
 * view and set up its pages before StartView shows the layer. GoTo and GoBack change the stack
 * first, then have the view show or hide pages, reorder the canvases and raise HistoryChanged.
 * Show keeps the screen's subscriptions in step with isShowing_. After Dispose has let go of the
 * view, GoTo and GoBack leave the history alone.
 */
#include "ui/ViewController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/DimViewPanel.h"

#include <algorithm>

namespace plyfold {
namespace {

// Keeps what follows the last dot: "a.b.ShopView" gives "ShopView", and a name without a dot comes
// back whole.
std::string ShortTypeName(const engine::Object& object) {
    std::string name = object.TypeName();
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    return name;
}

}  // namespace

// For a view type ShopView, history {0, 3} gives "ShopView_3" and {0} gives "ShopView". With no
// view bound the controller's own type name is used.
std::string ViewController::DisplayName() const {
    View* view = genericView();
    if (!view) return ShortTypeName(*this);
    std::string name = ShortTypeName(*view);
    if (history_.size() >= 2) {
        // Appended piece by piece: "_" + number makes GCC 12 report a false -Wrestrict (bug 105651).
        name += '_';
        name += std::to_string(history_.back());
    }
    return name;
}

void ViewController::Initialize(View* view) {
    genericView_ = view;
    Initialize();
}

void ViewController::Initialize() {
    Controller::Initialize();
    View* view = genericView();
    if (!view) return;
    // A list that already has entries wins over the search. The dim panel is left out because
    // UpdatePanelOrder places it and it is not a page to go to.
    if (view->ViewPanels.empty() && AutoFindPanel)
        for (ViewPanel* page : view->gameObject()->GetComponentsInChildren<ViewPanel>(false))
            if (page != static_cast<ViewPanel*>(view->DimPanel.get())) view->ViewPanels.emplace_back(page);
    // The click handlers hold a Ref and test it, so a click that comes after the controller is
    // gone does nothing.
    engine::Ref<ViewController> self(this);
    for (const auto& ref : view->ViewPanels) {
        ViewPanel* page = ref.get();
        if (!page) continue;
        if (page->autoInit) page->Initialize();
        // Kept apart from disposables_, which every hide clears; these are subscribed only once
        // and must outlast a hide.
        if (page->autoBackOnClickClose && page->closeButton)
            closeSubscriptions_.Add(page->OnClickCloseButtonAsObservable().Subscribe([self](engine::rx::Unit) {
                if (self) self->GoBack();
            }));
    }
}

void ViewController::SetActive(bool value) {
    Controller::SetActive(value);
    if (View* view = genericView())
        if (auto* canvas = view->Canvas()) canvas->set_enabled(value);
}

void ViewController::StartView() {
    Controller::StartView();
    Show(true, false);
    if (View* view = genericView()) {
        view->SwitchCanvasCameraSetting();
        if (view->gotoInitViewOnStart) GoTo(View::INIT_PAGE, true);
    }
}

void ViewController::Show(bool show, bool immediate) {
    // Hiding a hidden layer again would switch its canvas on and block touches for a whole fade.
    if (show == isShowing_) return;
    // Set before the calls below, so code they run that asks IsShowing() sees the new state.
    isShowing_ = show;
    if (show)
        SubscribePanels(disposables_);
    else
        disposables_.Clear();
    if (View* view = genericView()) view->Show(show, immediate);
}

void ViewController::GoTo(int index, bool hideLast) {
    View* view = genericView();
    if (!view) return;
    // Going to the page already on top pushes nothing and raises no HistoryChanged; the page is
    // only topped and shown again.
    if (!history_.empty() && history_.back() == index) {
        if (ViewPanel* page = view->GetPanel(index)) page->OnTopped();
        view->ShowPanel(index, true, false);
        return;
    }
    if (!history_.empty()) {
        const int top = history_.back();
        // With hideLast false the old top is not hidden, only told that it is covered: {0} after
        // GoTo(3, false) is {0, 3} with page 0 still up.
        if (hideLast)
            view->ShowPanel(top, false, false);
        else if (ViewPanel* covered = view->GetPanel(top))
            covered->OnBeCovered();
    }
    history_.push_back(index);
    UpdatePanelOrder();
    view->ShowPanel(index, true, false);
    HistoryChanged.OnNext(true);
    RefreshDebugHistory();
}

void ViewController::GoBack() {
    View* view = genericView();
    // The base CanGoBack needs two entries. An override may let the last one go, hence the check
    // for an empty history after the pop.
    if (view && CanGoBack()) {
        const int top = history_.back();
        history_.pop_back();
        resumePopupIndex = top;
        view->ShowPanel(top, false, false);
        if (!history_.empty()) {
            view->ShowPanel(history_.back(), true, false);
            if (ViewPanel* page = view->GetPanel(history_.back())) page->OnTopped();
        }
        UpdatePanelOrder();
        HistoryChanged.OnNext(false);
    }
    RefreshDebugHistory();
}

engine::Sequence ViewController::ShowPanel(int idx, bool show) {
    // The layer comes up first, without a fade. The history is not touched, so GoBack knows
    // nothing of a page shown this way.
    if (!isShowing_) Show(true, true);
    View* view = genericView();
    return view ? view->ShowPanel(idx, show, false) : engine::Sequence();
}

bool ViewController::IsPanelShowing(int idx) const {
    View* view = genericView();
    ViewPanel* page = view ? view->GetPanel(idx) : nullptr;
    return page && page->IsShowing();
}

bool ViewController::IsAnyPanelShowing() const {
    View* view = genericView();
    if (!view) return false;
    return std::any_of(view->ViewPanels.begin(), view->ViewPanels.end(),
                       [](const engine::Ref<ViewPanel>& page) { return page && page->IsShowing(); });
}

ViewPanel* ViewController::GetViewPanelOnTop() const {
    View* view = genericView();
    return view && !history_.empty() ? view->GetPanel(history_.back()) : nullptr;
}

void ViewController::UpdatePanelOrder() {
    View* view = genericView();
    if (!view) return;
    // With base 10 and history {0, 3, 5}, page 5 gets 13, page 3 gets 12 and page 0 gets 11. The
    // dim panel then takes 13 and page 5 moves up to 14, which puts the dim between the top page
    // and the rest. Each call counts from base again, so the extra step does not add up.
    const int base = view->Canvas() ? view->Canvas()->sortingOrder() : 0;
    const int n = static_cast<int>(history_.size());
    // Top first: a page that stands more than once ends with the order of its lowest entry.
    for (int i = 0; i < n; ++i) {
        ViewPanel* page = view->GetPanel(history_[static_cast<size_t>(n - 1 - i)]);
        if (auto* canvas = page ? page->Canvas() : nullptr) canvas->set_sortingOrder(base + n - i);
    }
    DimViewPanel* dim = view->DimPanel.get();
    if (n > 0 && dim) {
        ViewPanel* top = view->GetPanel(history_.back());
        engine::Canvas* topCanvas = top ? top->Canvas() : nullptr;
        if (topCanvas) {
            if (auto* dimCanvas = dim->Canvas()) dimCanvas->set_sortingOrder(topCanvas->sortingOrder());
            topCanvas->set_sortingOrder(topCanvas->sortingOrder() + 1);
        }
        view->DimBG(top ? top->shouldDimBG : false, top ? top->shouldBlockUI : false);
    } else {
        view->DimBG(false, false);
    }
}

void ViewController::CapturePanelsState() {
    capturedViewPanelsState_.clear();
    if (View* view = genericView())
        for (const auto& page : view->ViewPanels)
            if (page) capturedViewPanelsState_.emplace_back(page, page->IsShowing());
}

void ViewController::RestoreViewPanelsState() {
    // Moved out first, so a capture made by code that Show runs cannot disturb this loop, and a
    // second restore finds nothing to do.
    auto captured = std::move(capturedViewPanelsState_);
    capturedViewPanelsState_.clear();
    for (auto& [page, showing] : captured)
        if (page && page->IsShowing() != showing) page->Show(showing, false);
}

void ViewController::Dispose() {
    Controller::Dispose();
    // Ended for good here, whereas a hide only clears the container for the next showing.
    disposables_.Dispose();
    closeSubscriptions_.Dispose();
    if (View* view = genericView()) view->Dispose();
    genericView_ = nullptr;
}

// History {0, 3} is copied as {3, 0}.
void ViewController::RefreshDebugHistory() { history_debug_field.assign(history_.rbegin(), history_.rend()); }

}  // namespace plyfold
