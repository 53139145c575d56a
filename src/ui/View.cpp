#include "ui/View.h"

namespace plyfold {

void View::Show(bool show, bool immediate) {
    (void)immediate;  // no fade yet
    showing_ = show;
}

ViewPanel* View::GetPanel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ViewPanels.size()) return nullptr;
    return ViewPanels[static_cast<size_t>(index)].get();
}

void View::ShowPanel(int index, bool show, bool callEvent) {
    ViewPanel* page = GetPanel(index);
    if (!page) return;
    if (!page->Initialized()) page->Initialize();
    page->Show(show, callEvent);
}

}  // namespace plyfold
