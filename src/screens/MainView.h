#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/View.h"

#include <string>

namespace plyfold {

class MainPagePanel;

// The layer of the HUD. Its one page is authored as a template of its own (the HUD is shared
// by every layout of the main scene); the view builds it under `hudParent` when its page list
// is empty.
class MainView : public View {
public:
    // A content path ("UI/MainPanel"); empty: the page list is authored in place.
    std::string hudTemplate;
    // Where the page is built; the view's own object when unset.
    engine::Ref<engine::GameObject> hudParent;

    // Page 0 when it is the HUD page.
    MainPagePanel* GetMainPagePanel() const;
    // Builds the page from the template when the list has none; false when there is none after.
    bool EnsurePage();

    template <class V>
    void Fields(V& v) {
        View::Fields(v);
        v.Field("hudTemplate", hudTemplate);
        v.Field("hudParent", hudParent);
    }
};

}  // namespace plyfold
