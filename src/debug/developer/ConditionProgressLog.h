#pragma once

#include "engine/rx/Disposable.h"

#include <functional>
#include <string>

namespace engine {
class BigInteger;
}

namespace plyfold::devtools {

// Follows the progress of an unlock condition record (record system "Default") for a developer
// command that logs it.
struct ConditionProgressLog {
    // The subscription; an empty one, with a warning, when the condition has no progress to follow.
    static engine::rx::Disposable Follow(const std::string& conditionId,
                                         std::function<void(const engine::BigInteger&)> onProgress);
};

}  // namespace plyfold::devtools
