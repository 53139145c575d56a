#pragma once

#include "data/config/IInitializable.h"

namespace plyfold {

// A controller is initialised by its owner and then started.
class IController : public IInitializable {
public:
    virtual void StartView() = 0;
};

}  // namespace plyfold
