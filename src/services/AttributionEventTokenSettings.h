#pragma once

#include "engine/core/OrderedMap.h"
#include "services/AttributionEventToken.h"

#include <memory>
#include <string>

namespace plyfold {

// The authored token table of the attribution events: event key to tokens. Read from the built-in
// resource "AttributionEventTokenSettings" on first use and kept for the run.
struct AttributionEventTokenSettings {
    static constexpr const char* ResourcePath = "AttributionEventTokenSettings";

    engine::OrderedMap<std::string, AttributionEventToken> dict;

    template <class V>
    void Fields(V& v) {
        v.Field("dict", dict);
    }

    // The table of the built-in resources; an empty one (logged) when it is missing or unreadable.
    static std::shared_ptr<const AttributionEventTokenSettings> Load();
};

}  // namespace plyfold
