#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Turns the device's back key into the close control of whatever is on top: the topmost page
// that can close (the popup layer first), else the open mode, else the quit question. Ignored
// during start-up and scene switches, a tutorial, a store purchase and an advert.
class BackButtonHandler : public Singleton<BackButtonHandler> {
public:
    // One back-key action; what it did is logged.
    void HandleBackButton();

protected:
    void Update() override;
};

}  // namespace plyfold
