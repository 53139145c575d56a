#pragma once

#include "ui/TitleView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The title layer's controller: writes "<app version>(<build number>)" into the first text of
// the first page when it initialises.
class TitleViewController : public TypedViewController<TitleView> {
public:
    using TypedViewController<TitleView>::Initialize;
    void Initialize() override;
};

}  // namespace plyfold
