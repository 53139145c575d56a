#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

#include <string>

namespace engine {
class BigInteger;
}

namespace plyfold::devtools {

// Submenu "Test" ("plyfold.DebugButtons"): single calls into the managers to try one feature at
// a time: an effect, a save reload, the offline reward, the questionnaire bridge, collectable
// and quest rewards, the advert outcome stream and the scratch ticket.
class DebugButtons : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Test"; }
    void Init() override;

    // "0.###E+000": up to three decimals without trailing zeros, a signed exponent of at least
    // three digits ("1.2E+003", "-5E+000").
    static std::string ScientificText(const engine::BigInteger& value);
};

}  // namespace plyfold::devtools
