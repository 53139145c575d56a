#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// One slot of the material box (a value record, copied by value).
struct PlyfoldItemData {
    std::string id;
    int32_t quantity = 0;

    friend bool operator==(const PlyfoldItemData&, const PlyfoldItemData&) = default;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("quantity", quantity);
    }
};

}  // namespace plyfold
