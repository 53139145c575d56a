#pragma once

#include "tutorial/TutorialView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

class TutorialFingerPanel;

// The controller of the tutorial layer: places the template pages and, while the layer shows,
// keeps the finger on its target after every frame's updates.
class TutorialViewController : public TypedViewController<TutorialView> {
public:
    void Initialize() override;
    using TypedViewController<TutorialView>::Initialize;
    // The overlay of the layer; none without one.
    TutorialFingerPanel* fingerPanel() const;

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;
};

}  // namespace plyfold
