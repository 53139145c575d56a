#pragma once

#include <string>
#include <vector>

namespace plyfold {

// The shader keywords one special-paint mode needs.
struct PlyfoldSpecialPaintModeSettings {
    std::vector<std::string> keywords{"_SPECIAL_PAINT"};

    template <class V>
    void Fields(V& v) {
        v.Field("keywords", keywords);
    }
};

}  // namespace plyfold
