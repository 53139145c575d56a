#pragma once

#include "engine/ui/AspectRatioFitter.h"

namespace plyfold {

// An aspect-ratio fitter whose ratio comes from its image: the width over the height of the
// sprite's whole texture, taken whenever it is enabled.
class PerserveAspectRatioFitter : public engine::AspectRatioFitter {
protected:
    void OnEnabled() override;
};

}  // namespace plyfold
