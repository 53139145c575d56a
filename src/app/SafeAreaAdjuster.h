#pragma once

#include "app/SafeAreaHelper.h"

namespace plyfold {

// Stretches its target over the parent, inset by the unsafe borders of the screen (at least the
// minimum margins), or with `inverse` pushed out by the same margins, for a background inside an
// inset parent that must still cover the screen.
class SafeAreaAdjuster : public SafeAreaHelper {
public:
    bool inverse = false;

    void ApplySafeArea() override;
    void Revert() override;

    template <class V>
    void Fields(V& v) {
        SafeAreaHelper::Fields(v);
        v.Field("inverse", inverse);
    }

private:
    glm::vec2 anchorMin_{0.0f};
    glm::vec2 anchorMax_{0.0f};
    glm::vec2 offsetMin_{0.0f};
    glm::vec2 offsetMax_{0.0f};
    bool applied_ = false;
};

}  // namespace plyfold
