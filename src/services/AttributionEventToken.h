#pragma once

#include <string>

namespace plyfold {

// The attribution SDK's event tokens of one event key, per phone platform; only `android` is read.
struct AttributionEventToken {
    std::string iOS;
    std::string android;

    template <class V>
    void Fields(V& v) {
        v.Field("iOS", iOS);
        v.Field("android", android);
    }
};

}  // namespace plyfold
