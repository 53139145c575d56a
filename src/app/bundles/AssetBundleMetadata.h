#pragma once

#include <string>
#include <vector>

namespace plyfold {

// The tags of one content bundle ("default": loaded at start-up and kept for the run).
struct AssetBundleMetadata {
    std::vector<std::string> tags;

    template <class V>
    void Fields(V& v) {
        v.Field("tags", tags);
    }
};

}  // namespace plyfold
