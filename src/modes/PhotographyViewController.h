#pragma once

#include "modes/PhotographyView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The plain controller of the photo layer; photo mode drives its page.
class PhotographyViewController : public TypedViewController<PhotographyView> {
public:
    // Places the page template before the pages are set up.
    void Initialize() override {
        if (PhotographyView* view = GetView()) view->EnsurePages();
        TypedViewController<PhotographyView>::Initialize();
    }
    using TypedViewController<PhotographyView>::Initialize;
    // The back key presses the page's close button while the page shows: back to the camera
    // controls from a photo, else out of photo mode.
    bool CanGoBack() const override { return IsPanelShowing(PhotographyView::CAMERA_CONTROL); }
};

}  // namespace plyfold
