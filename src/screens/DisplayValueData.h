#pragma once

#include "foundation/PlyfoldReactiveProperty.h"

#include <memory>

namespace plyfold {

// What one HUD counter shows for one currency: the real balance (shared with the wallet), the
// value on screen, the balance last seen and whether balance changes reach the screen.
template <class T>
struct DisplayValueData {
    std::shared_ptr<PlyfoldReactiveProperty<T>> actualValue;
    std::shared_ptr<PlyfoldReactiveProperty<T>> displayValue = std::make_shared<PlyfoldReactiveProperty<T>>();
    T previousValue{};
    bool coupled = true;
    // Coupling requests; never below 0.
    int retainCount = 1;
};

}  // namespace plyfold
