/*
 * Shows the app version and build number on the title page, skipping the write when the view or
 * page is missing.
 */
#include "ui/TitleViewController.h"

#include "data/GameVersions.h"

namespace plyfold {

void TitleViewController::Initialize() {
    TypedViewController<TitleView>::Initialize();
    auto& versions = GameVersions::Instance();
    if (View* view = genericView())
        if (ViewPanel* page = view->GetPanel(0))
            page->SetText(versions.AppVersion() + "(" + versions.BuildNumber() + ")", 0);
}

}  // namespace plyfold
