#pragma once

#include "data/config/DataAsset.h"
#include "data/config/IIndexedGameConfig.h"

#include <algorithm>
#include <type_traits>

namespace plyfold {

// A table asset whose records are stored sorted by Index: the import step orders them, so the
// table loads and enumerates in ascending Index without sorting at run time.
template <class T>
class IndexedDataAsset : public DataAsset<T> {
    static_assert(std::is_base_of_v<IIndexedGameConfig, T>,
                  "an indexed table holds IIndexedGameConfig records");

public:
    // Ascending Index, equal indexes keeping their stored order; missing entries go last.
    void OnImported() override {
        DataAsset<T>::OnImported();
        std::stable_sort(this->data.begin(), this->data.end(), [](const auto& a, const auto& b) {
            if (!a || !b) return a && !b;
            return a->Index() < b->Index();
        });
    }
};

}  // namespace plyfold
