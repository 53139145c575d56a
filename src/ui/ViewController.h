#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/Controller.h"
#include "ui/View.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// Owns one View and drives its pages through a page history: GoTo pushes a page and shows it,
// GoBack pops it and shows the page below again; the canvases of the pages in the history are
// ordered so that the top page lies above the others, with the view's dim panel just under it.
// Screens derive from TypedViewController, which binds the view's own class, and bind their pages
// to the game's managers in SubscribePanels for each showing.
class ViewController : public Controller {
public:
    // Fill an empty page list from the panels below the view.
    bool AutoFindPanel = false;
    // Extra data for screens; the controller reads nothing from it.
    std::map<std::string, std::string> Extras;
    // True after every push, false after every pop.
    engine::rx::Subject<bool> HistoryChanged;
    // The page id the last GoBack popped.
    int resumePopupIndex = 0;
    // The history top first, refreshed after every GoTo and GoBack, for inspection.
    std::vector<int> history_debug_field;

    View* genericView() const { return genericView_.get(); }
    // The view is requested shown.
    bool IsShowing() const { return isShowing_; }
    // The top page id; -1 with an empty history.
    int CurrentPage() const { return history_.empty() ? -1 : history_.back(); }
    virtual bool CanGoBack() const { return history_.size() > 1; }
    // The back key serves higher priorities first.
    virtual int Priority() const { return 0; }
    // The view's class name, with the top page id when the history holds two pages or more.
    virtual std::string DisplayName() const;
    // The page ids, bottom first (the top is the back).
    const std::vector<int>& history() const { return history_; }

    // Binds the view, then Initialize().
    void Initialize(View* view);
    // Inactive with the view's canvas off, then the pages set up.
    void Initialize() override;
    // Active, the view shown with its fade, then INIT_PAGE when the view asks for it.
    void StartView() override;
    // The view's canvas follows the flag.
    void SetActive(bool value) override;
    // A request for the state the controller is in does nothing; a show subscribes the screen's
    // panels, a hide ends those subscriptions.
    virtual void Show(bool show, bool immediate);
    // A page id with no page in the view is refused with an error line; the history is kept.
    virtual void GoTo(int index, bool hideLast);
    virtual void GoBack();
    virtual void Refresh() {}
    // Shows or hides one page outside the history, first showing the controller at once.
    engine::Sequence ShowPanel(int idx, bool show);
    bool IsPanelShowing(int idx) const;
    bool IsAnyPanelShowing() const;
    // The page at the top id; none with an empty history.
    ViewPanel* GetViewPanelOnTop() const;
    // Orders the canvases of the pages in the history and places the dim panel.
    void UpdatePanelOrder();
    void CapturePanelsState();
    void RestoreViewPanelsState();
    void Dispose() override;

protected:
    // Where a screen binds its pages to the managers for one showing.
    virtual void SubscribePanels(engine::rx::CompositeDisposable& disposables) { (void)disposables; }
    void SetIsShowing(bool value) { isShowing_ = value; }

private:
    void RefreshDebugHistory();

    engine::Ref<View> genericView_;
    std::vector<int> history_;  // the top is the back
    bool isShowing_ = false;
    engine::rx::CompositeDisposable disposables_;
    // Close clicks that go back a page; they live as long as the controller.
    engine::rx::CompositeDisposable closeSubscriptions_;
    std::vector<std::pair<engine::Ref<ViewPanel>, bool>> capturedViewPanelsState_;
};

}  // namespace plyfold
