#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

#include <string>

namespace plyfold::devtools {

// Submenu "ad" ("plyfold.DebugAd"): loads and shows adverts of a test placement or of any
// authored placement, switches the test ad units, and logs every event of the advert manager
// while the group lives.
class DebugAd : public DebugTestButtonGroup {
public:
    std::string testPlacementId = "test";

    std::string submenuTag() const override { return "ad"; }
    void Init() override;

    template <class V>
    void Fields(V& v) {
        v.Field("testPlacementId", testPlacementId);
    }
};

}  // namespace plyfold::devtools
