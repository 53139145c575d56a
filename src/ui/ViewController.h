#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/View.h"

#include <vector>

namespace plyfold {

// Owns one View and drives its pages through a page history: GoTo pushes a page and shows it,
// GoBack pops it and shows the page below again. The screens derive from TypedViewController,
// which binds the view's own class. The full version adds the per-frame tick, the ordering of
// the page canvases with the dim panel under the top page, and the page-state snapshots.
class ViewController : public engine::Component {
public:
    View* genericView() const { return genericView_.get(); }
    bool IsShowing() const { return isShowing_; }
    // The top page id; -1 with an empty history.
    int CurrentPage() const { return history_.empty() ? -1 : history_.back(); }
    virtual bool CanGoBack() const { return history_.size() > 1; }
    const std::vector<int>& history() const { return history_; }

    // Binds the view, then Initialize().
    void Initialize(View* view);
    // Initialises the view's pages that ask for it.
    virtual void Initialize();
    // Shows the view and opens INIT_PAGE when the view asks for it.
    virtual void StartView();
    // A show of a controller that is already showing does nothing.
    virtual void Show(bool show, bool immediate);
    virtual void GoTo(int index, bool hideLast);
    virtual void GoBack();
    // Shows or hides one page outside the history, first showing the controller at once.
    void ShowPanel(int idx, bool show);

protected:
    // Where a screen binds its pages to the managers for one showing.
    virtual void SubscribePanels(engine::rx::CompositeDisposable& disposables) { (void)disposables; }

private:
    engine::Ref<View> genericView_;
    std::vector<int> history_;  // the top is the back
    bool isShowing_ = false;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
