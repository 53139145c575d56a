#pragma once

#include "ui/ViewPanel.h"

namespace plyfold {

// The dim page of a layer, placed by its view controller just under the top page. Switch slot 0
// selects the dark look (true) or the clear one (false); it fades in 0.2 s and raises no shown or
// hidden events.
class DimViewPanel : public ViewPanel {
public:
    static constexpr double kFadeDuration = 0.2;

    engine::Sequence PlayTween(bool show) override;

protected:
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;
};

}  // namespace plyfold
