#pragma once

#include "economy/config/AttributeEffectOperation.h"

namespace plyfold {

class AttributeEffectHelper {
public:
    // The order in which effect groups act on an attribute: overrides (0), then adds (1), then
    // every multiplier (2), so adds and multipliers always work on the overridden value.
    static int GetEffectOperationPriority(AttributeEffectOperation operation) {
        switch (operation) {
            case AttributeEffectOperation::Override:
                return 0;
            case AttributeEffectOperation::Add:
                return 1;
            default:
                return 2;
        }
    }
};

}  // namespace plyfold
