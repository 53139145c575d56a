#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

class UICellContainer;

// Base of every cell of a cell container: the container binds it to its index and clears it
// before binding it again.
class UICell : public engine::Component {
public:
    virtual void Initialize(UICellContainer* container, int index) = 0;
    virtual void Reset() = 0;
};

}  // namespace plyfold
