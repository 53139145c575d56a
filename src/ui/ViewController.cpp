#include "ui/ViewController.h"

namespace plyfold {

void ViewController::Initialize(View* view) {
    genericView_ = view;
    Initialize();
}

void ViewController::Initialize() {
    View* view = genericView();
    if (!view) return;
    for (const auto& ref : view->ViewPanels)
        if (ViewPanel* page = ref.get(); page && page->autoInit) page->Initialize();
}

void ViewController::StartView() {
    Show(true, false);
    if (View* view = genericView(); view && view->gotoInitViewOnStart) GoTo(View::INIT_PAGE, true);
}

void ViewController::Show(bool show, bool immediate) {
    if (show && isShowing_) return;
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
    if (!history_.empty() && history_.back() == index) {
        view->ShowPanel(index, true, false);
        return;
    }
    if (!history_.empty() && hideLast) view->ShowPanel(history_.back(), false, false);
    history_.push_back(index);
    view->ShowPanel(index, true, false);
}

void ViewController::GoBack() {
    View* view = genericView();
    if (!view || !CanGoBack()) return;
    int top = history_.back();
    history_.pop_back();
    view->ShowPanel(top, false, false);
    if (!history_.empty()) view->ShowPanel(history_.back(), true, false);
}

void ViewController::ShowPanel(int idx, bool show) {
    if (!isShowing_) Show(true, true);
    if (View* view = genericView()) view->ShowPanel(idx, show, false);
}

}  // namespace plyfold
