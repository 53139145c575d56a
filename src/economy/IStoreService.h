#pragma once

#include "economy/ProductDefinition.h"

#include <memory>
#include <vector>

namespace plyfold {

class IStoreListener;

// The platform's in-app purchase service. Initialize may be called again after a failure. The
// service keeps only a weak hold on its listener: a listener that is gone hears nothing.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual void Initialize(std::vector<ProductDefinition> catalogue, std::weak_ptr<IStoreListener> listener) = 0;
};

}  // namespace plyfold
