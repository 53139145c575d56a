#pragma once

#include "engine/assets/AssetObject.h"

namespace plyfold {

// Base of every table asset of configuration records.
class DataAssetBase : public engine::AssetObject {
public:
    // Run by the content import step when it writes the asset, never at run time.
    virtual void OnImported() {}
};

}  // namespace plyfold
