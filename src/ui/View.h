#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <vector>

namespace plyfold {

// One UI layer: an ordered list of pages whose position is the page id. The full version adds
// the canvas and its fade, the dim panel, the shown and hidden streams and the canvas camera.
class View : public engine::Component {
public:
    static constexpr int INIT_PAGE = 0;

    // The pages; an entry may be missing (a page id the layer does not author).
    std::vector<engine::Ref<ViewPanel>> ViewPanels;
    // The view controller opens INIT_PAGE when it starts.
    bool gotoInitViewOnStart = true;

    bool IsShowing() const { return showing_; }
    virtual void Show(bool show, bool immediate);
    // nullptr for an index without a page.
    ViewPanel* GetPanel(int index) const;
    // Initialises the page when it is not yet, then shows or hides it; nothing for a missing page.
    void ShowPanel(int index, bool show, bool callEvent);

    template <class V>
    void Fields(V& v) {
        v.Field("ViewPanels", ViewPanels);
        v.Field("gotoInitViewOnStart", gotoInitViewOnStart);
    }

private:
    bool showing_ = false;
};

}  // namespace plyfold
