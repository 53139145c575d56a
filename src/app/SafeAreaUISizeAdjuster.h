#pragma once

#include "app/SafeAreaHelper.h"

namespace plyfold {

// Grows its target by the unsafe width and/or height of the screen, in canvas units. The minimum
// margins play no part here.
class SafeAreaUISizeAdjuster : public SafeAreaHelper {
public:
    bool width = false;
    bool height = false;

    void ApplySafeArea() override;
    void Revert() override;

    template <class V>
    void Fields(V& v) {
        SafeAreaHelper::Fields(v);
        v.Field("width", width);
        v.Field("height", height);
    }

private:
    glm::vec2 sizeDelta_{0.0f};
    bool applied_ = false;
};

}  // namespace plyfold
